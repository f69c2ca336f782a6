<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>開發者</translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation>構思與設計</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation>軟體開發與測試</translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation>函式庫與模組</translation>
    </message>
    <message>
        <source>License terms</source>
        <translation>許可條款</translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation>檢視我們的許可條款</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>發行說明</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>第三方許可</translation>
    </message>
    <message>
        <source>Open the license texts of the third-party software</source>
        <translation>開啟第三方軟體的許可文字</translation>
    </message>
</context>
<context>
    <name>AmbitusViewSchemaController</name>
    <message>
        <source>Transparency: %1%</source>
        <translation>透明度：%1%</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Smallest difference in Hz the analyzer can distinguish.&lt;br/&gt;&lt;b&gt;Caution:&lt;/b&gt; A finer resolution needs more processing power.</source>
        <translation>&lt;b&gt;頻率解析度 = 分析精度&lt;/b&gt;&lt;br/&gt;分析器能區分的最小頻率差 (Hz)。&lt;br/&gt;&lt;b&gt;注意：&lt;/b&gt;解析度越細，所需的處理能力越多。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum can use a finer frequency resolution than the spectrogram, for precise measurements at little extra cost.</source>
        <translation>&lt;b&gt;頻譜頻率解析度&lt;/b&gt;&lt;br/&gt;頻譜可以使用比聲譜圖更細的頻率解析度，只需少量額外開銷即可精確測量。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time Window Format&lt;/b&gt;&lt;br/&gt;How the spectrum time window is entered: as updates per second, milliseconds, or the maximum duration for the selected frequency resolution.</source>
        <translation>&lt;b&gt;時間窗格式&lt;/b&gt;&lt;br/&gt;頻譜時間窗的輸入方式：每秒更新次數、毫秒，或所選頻率解析度下的最大時長。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Time Window Value&lt;/b&gt;&lt;br/&gt;The time window each spectrum is calculated from. More updates per second give finer time resolution but coarser frequency resolution.</source>
        <translation>&lt;b&gt;頻譜時間窗數值&lt;/b&gt;&lt;br/&gt;計算每個頻譜所用的時間窗。每秒更新次數越多，時間解析度越細，但頻率解析度越粗。</translation>
    </message>
    <message>
        <source>Use the same time window for the spectrogram and the spectrum. Uncheck to set the spectrum window separately.</source>
        <translation>聲譜圖和頻譜使用相同的時間窗。取消勾選可單獨設定頻譜的時間窗。</translation>
    </message>
    <message>
        <source>Applied to each buffer to reduce frequency leakage.</source>
        <translation>應用於每個緩衝區以減少頻譜洩漏。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Averaging Duration&lt;/b&gt;&lt;br/&gt;The spectrum is averaged over this sliding time window during recording and playback to reduce flickering. Shorter durations react faster, longer ones are more stable.</source>
        <translation>&lt;b&gt;頻譜平均時長&lt;/b&gt;&lt;br/&gt;錄音和播放時，頻譜在此滑動時間窗內取平均以減少閃爍。時長越短反應越快，越長越穩定。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-Term Average Spectrum Overlap&lt;/b&gt;&lt;br/&gt;Spectra per second from which the average spectrum of the selected time range is calculated.</source>
        <translation>&lt;b&gt;長時平均頻譜重疊&lt;/b&gt;&lt;br/&gt;計算所選時間範圍平均頻譜所用的每秒頻譜數。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch Detection Time Window&lt;/b&gt;&lt;br/&gt;The window length in samples, with the lowest detectable pitch. Longer windows detect lower pitches but react more slowly.</source>
        <translation>&lt;b&gt;音高偵測時間窗&lt;/b&gt;&lt;br/&gt;以取樣點計的窗長，以及可偵測的最低音高。窗越長可偵測的音高越低，但反應越慢。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lowest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies below this value.</source>
        <translation>&lt;b&gt;最低頻率&lt;/b&gt;&lt;br/&gt;音高偵測忽略低於此值的頻率。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Highest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies above this value.</source>
        <translation>&lt;b&gt;最高頻率&lt;/b&gt;&lt;br/&gt;音高偵測忽略高於此值的頻率。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Clarity Threshold&lt;/b&gt;&lt;br/&gt;Accept a detected pitch only above this clarity. Higher values give fewer but more reliable results.</source>
        <translation>&lt;b&gt;最低清晰度閾值&lt;/b&gt;&lt;br/&gt;僅當清晰度高於此值時才採用偵測到的音高。值越高，結果越少但越可靠。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Intensity Threshold&lt;/b&gt;&lt;br/&gt;Detect a pitch only above this level, in dB, to ignore weak signals and background noise.</source>
        <translation>&lt;b&gt;最低強度閾值&lt;/b&gt;&lt;br/&gt;僅在高於此電平 (dB) 時偵測音高，以忽略微弱訊號和背景噪聲。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prefer Harmonic Fundamental&lt;/b&gt;&lt;br/&gt;Detect the fundamental of harmonic sounds rather than their loudest harmonic.</source>
        <translation>&lt;b&gt;優先諧波基頻&lt;/b&gt;&lt;br/&gt;對諧波聲音偵測其基頻，而不是最響的諧波。</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>管理設定檔</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Selection&lt;/b&gt;&lt;br/&gt;Predefined or user-defined profiles with settings for a purpose, such as singing, speech or non-harmonic instruments.</source>
        <translation>&lt;b&gt;設定檔選擇&lt;/b&gt;&lt;br/&gt;預定義或使用者定義的設定檔，包含針對特定用途的設定，例如歌唱、言語或非諧波樂器。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Profiles&lt;/b&gt;&lt;br/&gt;Reload, save, rename, or delete user-defined profiles.</source>
        <translation>&lt;b&gt;管理設定檔&lt;/b&gt;&lt;br/&gt;重新載入、儲存、重新命名或刪除使用者定義的設定檔。</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新載入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Updates per Second</source>
        <translation>每秒更新次數</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Maximum Frequency Resolution</source>
        <translation>最大頻率解析度</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最低</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsForm</name>
    <message>
        <source>Analyzer Settings</source>
        <translation>分析器設定</translation>
    </message>
    <message>
        <source>Spectral Analysis</source>
        <translation>頻譜分析</translation>
    </message>
    <message>
        <source>(8192 points per transform)</source>
        <translation>(每次變換 8192 點)</translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation>聲譜圖解析度：</translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation>頻譜解析度：</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>聲譜圖</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>頻譜</translation>
    </message>
    <message>
        <source>FFT Time Window:</source>
        <translation>FFT 時間窗：</translation>
    </message>
    <message>
        <source>Link time windows</source>
        <translation>關聯時間窗</translation>
    </message>
    <message>
        <source>Updates / second (83 ms, 3680 samples)</source>
        <translation>次更新/秒 (83 ms，3680 個取樣點)</translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation>FFT 窗函式：</translation>
    </message>
    <message>
        <source>LTAS Overlap:</source>
        <translation>LTAS 重疊：</translation>
    </message>
    <message>
        <source>Spectrum Averaging:</source>
        <translation>頻譜平均：</translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation>音高偵測</translation>
    </message>
    <message>
        <source>updates / second</source>
        <translation>次更新/秒</translation>
    </message>
    <message>
        <source>Pitch Detection Time Window:</source>
        <translation>音高偵測時間窗：</translation>
    </message>
    <message>
        <source>Frequency range to detect:</source>
        <translation>偵測頻率範圍：</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation>最低清晰度：</translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation>最低強度：</translation>
    </message>
    <message>
        <source>Prefer harmonic fundamental</source>
        <translation>優先諧波基頻</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Long-Term View&lt;/b&gt;&lt;br/&gt;Show the Long-Term View: spectrogram and pitch.</source>
        <translation>&lt;b&gt;長時檢視&lt;/b&gt;&lt;br/&gt;顯示長時檢視：聲譜圖和音高。</translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation>聲譜圖顯示各頻率強度隨時間的變化。</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the spectrogram.</source>
        <translation>在聲譜圖上顯示基頻音高。</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>顯示平均基頻隨時間的變化。</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>在聲譜圖上顯示頻譜峰值。</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrogram.</source>
        <translation>在聲譜圖旁顯示鍵盤。</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrogram.</source>
        <translation>在聲譜圖旁顯示五線譜檢視。</translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation>聲譜圖使用縱向頻率軸和橫向時間軸。</translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation>聲譜圖使用橫向頻率軸和縱向時間軸。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term View&lt;/b&gt;&lt;br/&gt;Show the Short-Term View: spectrum, average spectrum and pitch.</source>
        <translation>&lt;b&gt;短時檢視&lt;/b&gt;&lt;br/&gt;顯示短時檢視：頻譜、平均頻譜和音高。</translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation>頻譜顯示目前時間位置各頻率的強度。</translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation>在頻譜上方顯示目前基頻音高。</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>在濾波後的頻譜後面顯示未濾波的頻譜。</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>在頻譜上顯示聲音產生器的共振曲線。</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>顯示選取範圍和已勾選標記的平均頻譜。</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>在頻譜旁顯示鍵盤。</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>在頻譜旁顯示五線譜檢視。</translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation>頻譜使用縱向頻率軸和橫向強度軸。</translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation>頻譜使用橫向頻率軸和縱向強度軸。</translation>
    </message>
    <message>
        <source>Show a horizontal spectrum below the spectrogram instead of next to it.</source>
        <translation>在聲譜圖下方而非旁邊顯示橫向頻譜。</translation>
    </message>
    <message>
        <source>Display the smoothed short-term spectrum.</source>
        <translation>顯示平滑後的短時頻譜。</translation>
    </message>
    <message>
        <source>Smooth the average spectra of the selection and of the checked markers.</source>
        <translation>平滑選取範圍和已勾選標記的平均頻譜。</translation>
    </message>
    <message>
        <source>Radius over which the curve is averaged for smoothing.</source>
        <translation>平滑時曲線取平均的半徑。</translation>
    </message>
    <message>
        <source>Smoothing radius as a percentage of the fundamental.</source>
        <translation>以基頻百分比表示的平滑半徑。</translation>
    </message>
    <message>
        <source>Smoothing radius in Hz, independent of the pitch.</source>
        <translation>以 Hz 表示的平滑半徑，與音高無關。</translation>
    </message>
    <message>
        <source>Fill the spectrum with a gradient that fades with intensity.</source>
        <translation>用隨強度漸隱的漸變填充頻譜。</translation>
    </message>
    <message>
        <source>Scale the spectrum so that its loudest point is at 0 dB.</source>
        <translation>縮放頻譜，使最響點位於 0 dB。</translation>
    </message>
    <message>
        <source>Show the note name of the current pitch on the Short-Term View.</source>
        <translation>在短時檢視上顯示目前音高的音名。</translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch on the Short-Term View.</source>
        <translation>在短時檢視上顯示目前音高的頻率。</translation>
    </message>
    <message>
        <source>Show the intensity of the current pitch on the Short-Term View.</source>
        <translation>在短時檢視上顯示目前音高的強度。</translation>
    </message>
    <message>
        <source>Highlight the note at the cursor on the Piano and the Staff View.</source>
        <translation>在鍵盤和五線譜檢視上突出顯示游標處的音符。</translation>
    </message>
    <message>
        <source>Label each detected harmonic with its number (H1, H2, etc.) on the spectrum.</source>
        <translation>在頻譜上為每個偵測到的諧波標註序號 (H1、H2 等)。</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsForm</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>長時檢視</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>聲譜圖</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>音高</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>平均音高</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>產生器共振</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>五線譜檢視</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>縱向</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>spacer</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>短時檢視</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>頻譜</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>未濾波頻譜</translation>
    </message>
    <message>
        <source>Average Spectra</source>
        <translation>平均頻譜</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>聲譜圖下方</translation>
    </message>
    <message>
        <source>Smoothed Curves</source>
        <translation>平滑曲線</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>短時頻譜</translation>
    </message>
    <message>
        <source>Relative (% of pitch)</source>
        <translation>相對 (音高的 %)</translation>
    </message>
    <message>
        <source>Absolute (Hz)</source>
        <translation>絕對 (Hz)</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>半徑：</translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation>頻譜型別</translation>
    </message>
    <message>
        <source>Use gradient fill</source>
        <translation>使用漸變填充</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>正規化頻譜</translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation>音高和游標文字顯示</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>音名</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Highlight current note</source>
        <translation>突出顯示目前音符</translation>
    </message>
    <message>
        <source>Label harmonics</source>
        <translation>標註諧波</translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation>僅輪廓</translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation>輪廓和單色填充</translation>
    </message>
    <message>
        <source>Stacked Fill</source>
        <translation>堆疊填充</translation>
    </message>
    <message>
        <source>Peak Fill</source>
        <translation>峰值填充</translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation>分析器檢視</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>聲學</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>顫音</translation>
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
        <translation>編輯檔案</translation>
    </message>
</context>
<context>
    <name>AudioCompressionController</name>
    <message>
        <source>WAV - uncompressed</source>
        <translation>WAV - 無壓縮</translation>
    </message>
    <message>
        <source>FLAC - lossless</source>
        <translation>FLAC - 無損</translation>
    </message>
    <message>
        <source>MP3 - lossy</source>
        <translation>MP3 - 有損</translation>
    </message>
    <message>
        <source>Ogg Vorbis - lossy</source>
        <translation>Ogg Vorbis - 有損</translation>
    </message>
    <message>
        <source>AAC (.m4a) - lossy</source>
        <translation>AAC (.m4a) - 有損</translation>
    </message>
    <message>
        <source>ALAC (.m4a) - lossless</source>
        <translation>ALAC (.m4a) - 無損</translation>
    </message>
    <message>
        <source>Opus - lossy</source>
        <translation>Opus - 有損</translation>
    </message>
    <message>
        <source>Bit depth:</source>
        <translation>位元深度：</translation>
    </message>
    <message>
        <source>Bit depth of the exported samples. Higher is more precise.</source>
        <translation>匯出取樣的位元深度。越高越精確。</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 位元</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 位元浮點</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>品質：</translation>
    </message>
    <message>
        <source>MP3 encoding quality. A higher bitrate / lower V-number is better quality and a larger file.</source>
        <translation>MP3 編碼品質。位元率越高 / V 值越低，品質越好，檔案越大。</translation>
    </message>
    <message>
        <source>320 kbit/s (CBR)</source>
        <translation>320 kbit/s (CBR)</translation>
    </message>
    <message>
        <source>V0 (~245 kbit/s, best VBR)</source>
        <translation>V0 (~245 kbit/s，最佳 VBR)</translation>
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
        <translation>位元率：</translation>
    </message>
    <message>
        <source>Target audio bitrate. Higher is better quality and a larger file.</source>
        <translation>目標音訊位元率。越高品質越好，檔案越大。</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>壓縮：</translation>
    </message>
    <message>
        <source>FLAC compression level: higher is smaller but slower. Quality is always lossless.</source>
        <translation>FLAC 壓縮級別：越高檔案越小但越慢。品質始終無損。</translation>
    </message>
    <message>
        <source>0 - fastest</source>
        <translation>0 - 最快</translation>
    </message>
    <message>
        <source>5 - default</source>
        <translation>5 - 預設</translation>
    </message>
    <message>
        <source>8 - smallest</source>
        <translation>8 - 最小</translation>
    </message>
</context>
<context>
    <name>CKalventGraphApp</name>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>The online help of %1 is currently unavailable.&lt;br&gt;&lt;br&gt;A PDF of the manual can be downloaded from </source>
        <translation>%1 的線上說明目前無法使用。&lt;br&gt;&lt;br&gt;手冊的 PDF 可從以下位置下載： </translation>
    </message>
    <message>
        <source>Please drag the old %1 to the Trash.</source>
        <translation>請將舊版 %1 拖到廢紙簍。</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Focus / Zoom</source>
        <translation>對焦 / 縮放</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影象</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>曝光時間</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>自動曝光</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>對焦</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>自動白平衡</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>銳度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽馬</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色調</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>背光補償</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>電源頻率</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>This camera does not expose any adjustable settings.</source>
        <translation>此攝影機沒有可調整的設定。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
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
        <translation>%1 秒</translation>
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
        <translation>H.264 (到處都能播放)</translation>
    </message>
    <message>
        <source>H.265 (smaller files)</source>
        <translation>H.265 (檔案更小)</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Generate Clock Drift Reference</source>
        <translation>生成時鐘漂移參考</translation>
    </message>
    <message>
        <source>A reference recording for measuring clock drift between devices that record the same event. Each second has its own audio pitch, and the clock face shows the exact frame.</source>
        <translation>用於測量錄製同一事件的裝置之間時鐘漂移的參考錄音。每一秒都有各自的音高，鐘面顯示精確的影格。</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>時長：</translation>
    </message>
    <message>
        <source>Length of the recording. Pick a value or type one; fractions are allowed.</source>
        <translation>錄音的長度。選擇或輸入一個值；允許小數。</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Uncheck to generate only the click track.</source>
        <translation>取消勾選則只生成節拍音軌。</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解析度：</translation>
    </message>
    <message>
        <source>Frame size; the layout scales with the height.</source>
        <translation>影格尺寸；佈局隨高度縮放。</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>影格率：</translation>
    </message>
    <message>
        <source>Frames per second; the dial has one tick per frame. Match the camera you measure. The broadcast rates are in the list.</source>
        <translation>每秒影格數；錶盤每影格一個刻度。請與要測量的攝像機一致。列表中有廣播影格率。</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>編解碼器：</translation>
    </message>
    <message>
        <source>H.264 plays everywhere. H.265 files are about half the size but need the HEVC extensions on Windows; without an H.265 encoder, H.264 is used.</source>
        <translation>H.264 到處都能播放。H.265 檔案約為一半大小，但在 Windows 上需要 HEVC 擴充套件；如果沒有 H.265 編碼器，則使用 H.264。</translation>
    </message>
    <message>
        <source>Starts at:</source>
        <translation>開始於：</translation>
    </message>
    <message>
        <source>Where frame 0 starts in the clip; a still card fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>第 0 影格在片段中的開始位置；之前的時間由靜態畫面填充。音影片偏移 = 音訊開始減去影片開始。</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Uncheck for a silent clip.</source>
        <translation>取消勾選則生成無聲片段。</translation>
    </message>
    <message>
        <source>Where the second-0 marker starts in the track; silence fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>第 0 秒標記在音軌中的開始位置；之前的時間由靜音填充。音影片偏移 = 音訊開始減去影片開始。</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>資料夾：</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>瀏覽…</translation>
    </message>
    <message>
        <source>Video File:</source>
        <translation>影片檔案：</translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation>音訊檔案：</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>估算</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>影格數：</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>檔案大小：</translation>
    </message>
    <message>
        <source>Generation Time:</source>
        <translation>生成時間：</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分鐘</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小時</translation>
    </message>
    <message>
        <source>+ %1 lead-in</source>
        <translation>+ %1 前導</translation>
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
        <translation>基於參考電腦的粗略估算。檔案通常比估算的小。</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav, with a lossless copy in the clip.</source>
        <translation>節拍音軌儲存為 48 kHz 浮點單聲道 .wav，片段中另有一份無損副本。</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav.</source>
        <translation>節拍音軌儲存為 48 kHz 浮點單聲道 .wav。</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <source>Generating this file is estimated to take about %1, and cannot be paused.</source>
        <translation>生成此檔案預計需要約 %1，且無法暫停。</translation>
    </message>
    <message>
        <source>Start it now?</source>
        <translation>現在開始嗎？</translation>
    </message>
    <message>
        <source>The video generator is not available in this build.</source>
        <translation>此版本不提供影片生成器。</translation>
    </message>
    <message>
        <source>The file could not be generated. See the log file for details.</source>
        <translation>無法生成檔案。詳情請檢視記錄檔案。</translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Set Color</source>
        <translation>設定顏色</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Click to edit</source>
        <translation>點選編輯</translation>
    </message>
    <message>
        <source>Current width</source>
        <translation>目前寬度</translation>
    </message>
    <message>
        <source>Click to edit %1</source>
        <translation>點選編輯 %1</translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation>為 %1 選擇顏色</translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation>色彩對應表編輯器</translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation>所選色彩對應表</translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation>選擇目前色彩對應表。</translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation>以新名稱儲存目前色彩對應表。</translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation>刪除目前色彩對應表。</translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation>將目前顏色配置設為唯讀，以防意外更改或刪除。</translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation>關聯的介面顏色</translation>
    </message>
</context>
<context>
    <name>ColorSchemeSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range</source>
        <translation>顯示的動態範圍</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>對比度：</translation>
    </message>
    <message>
        <source>Noise Floor:</source>
        <translation>本底噪聲：</translation>
    </message>
    <message>
        <source>Height Shading</source>
        <translation>高度陰影</translation>
    </message>
    <message>
        <source>Use shaded relief</source>
        <translation>使用陰影浮雕</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>控制點</translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation>均勻分佈</translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation>反轉順序</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>插值：</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Use function:</source>
        <translation>使用函式：</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>伽馬：</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>偏移：</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>範圍：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線性</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dynamic Range Top (Brightness)&lt;/b&gt;&lt;br/&gt;Intensities above this value are shown at full brightness.</source>
        <translation>&lt;b&gt;動態範圍上限 (亮度)&lt;/b&gt;&lt;br/&gt;高於此值的強度以最大亮度顯示。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;A wide range shows loud and quiet parts together; a narrow range shows only the louder parts, with more contrast.</source>
        <translation>&lt;b&gt;顯示的動態範圍 (對比度)&lt;/b&gt;&lt;br/&gt;範圍寬時同時顯示響亮和安靜的部分；範圍窄時只顯示較響的部分，對比度更高。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Noise Floor&lt;/b&gt;&lt;br/&gt;Extends the spectrum below the dynamic range by this many dB, so its noise floor stays visible. The spectrogram and the normalized spectrum are not affected.</source>
        <translation>&lt;b&gt;頻譜本底噪聲&lt;/b&gt;&lt;br/&gt;將頻譜在動態範圍以下再延伸這麼多 dB，使其本底噪聲保持可見。聲譜圖和正規化頻譜不受影響。</translation>
    </message>
    <message>
        <source>Shade the spectrogram like a relief map, with intensity as height.</source>
        <translation>以強度為高度，像地形浮雕圖一樣為聲譜圖加陰影。</translation>
    </message>
    <message>
        <source>Space the control points evenly across the colormap.</source>
        <translation>將控制點在色彩對應表上均勻分佈。</translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation>點選反轉控制點的順序。</translation>
    </message>
    <message>
        <source>How colors blend between control points: None (hard edges), Linear or Smooth (cubic).</source>
        <translation>控制點之間顏色的過渡方式：無 (硬邊)、線性或平滑 (三次)。</translation>
    </message>
    <message>
        <source>Generate the colormap from a function instead of control points.</source>
        <translation>用函式而不是控制點生成色彩對應表。</translation>
    </message>
    <message>
        <source>Function that generates the colormap.</source>
        <translation>生成色彩對應表的函式。</translation>
    </message>
    <message>
        <source>Gamma exponent applied to the generator function. Values below 1 brighten the colormap; values above 1 darken it.</source>
        <translation>應用於生成函式的伽馬指數。小於 1 使色彩對應表變亮；大於 1 使其變暗。</translation>
    </message>
    <message>
        <source>Phase offset of the generator function. Shifts the colormap along the hue cycle.</source>
        <translation>生成函式的相位偏移。使色彩對應表沿色相環移動。</translation>
    </message>
    <message>
        <source>Range covered by the generator function. Negative values reverse the color order.</source>
        <translation>生成函式覆蓋的範圍。負值會反轉顏色順序。</translation>
    </message>
</context>
<context>
    <name>ColorTable</name>
    <message>
        <source>Playback Position Line</source>
        <translation>播放位置線</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>時間游標線</translation>
    </message>
    <message>
        <source>Selection Line</source>
        <translation>選取範圍線</translation>
    </message>
    <message>
        <source>Empty Background</source>
        <translation>空白背景</translation>
    </message>
    <message>
        <source>Selected Background</source>
        <translation>選中背景</translation>
    </message>
    <message>
        <source>Background Line</source>
        <translation>背景線</translation>
    </message>
    <message>
        <source>Spectrum Line</source>
        <translation>頻譜線</translation>
    </message>
    <message>
        <source>Spectrum Fill</source>
        <translation>頻譜填充</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum Line</source>
        <translation>未濾波頻譜線</translation>
    </message>
    <message>
        <source>Average Spectrum Line</source>
        <translation>平均頻譜線</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>音高線</translation>
    </message>
    <message>
        <source>Pitch Text</source>
        <translation>音高文字</translation>
    </message>
    <message>
        <source>Reference Pitch Line</source>
        <translation>參考音高線</translation>
    </message>
    <message>
        <source>Intensity Line</source>
        <translation>強度線</translation>
    </message>
    <message>
        <source>Mean Pitch Line</source>
        <translation>平均音高線</translation>
    </message>
    <message>
        <source>Peaks Line</source>
        <translation>峰值線</translation>
    </message>
    <message>
        <source>Resonance Curve Line</source>
        <translation>共振曲線線</translation>
    </message>
    <message>
        <source>Smoothed Curve Line</source>
        <translation>平滑曲線線</translation>
    </message>
    <message>
        <source>Oszillogram Line</source>
        <translation>示波圖線</translation>
    </message>
    <message>
        <source>Oszillogram Line Muted</source>
        <translation>示波圖線 (靜音)</translation>
    </message>
    <message>
        <source>Timeline Min Max</source>
        <translation>時間軸最小/最大</translation>
    </message>
    <message>
        <source>Timeline RMS</source>
        <translation>時間軸 RMS</translation>
    </message>
    <message>
        <source>Waveform Min Max</source>
        <translation>波形最小/最大</translation>
    </message>
    <message>
        <source>Waveform RMS</source>
        <translation>波形 RMS</translation>
    </message>
    <message>
        <source>Timeline Background</source>
        <translation>時間軸背景</translation>
    </message>
    <message>
        <source>Waveform Background</source>
        <translation>波形背景</translation>
    </message>
    <message>
        <source>Staff View Background</source>
        <translation>五線譜檢視背景</translation>
    </message>
    <message>
        <source>Staff View Font</source>
        <translation>五線譜檢視字型</translation>
    </message>
    <message>
        <source>Staff View Font2</source>
        <translation>五線譜檢視字型 2</translation>
    </message>
    <message>
        <source>Note Sliders</source>
        <translation>音符滑桿</translation>
    </message>
    <message>
        <source>Label Background</source>
        <translation>標籤背景</translation>
    </message>
    <message>
        <source>Fundamental Label Background</source>
        <translation>基頻標籤背景</translation>
    </message>
    <message>
        <source>Label Text</source>
        <translation>標籤文字</translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation>普通線</translation>
    </message>
    <message>
        <source>Octave Line</source>
        <translation>八度線</translation>
    </message>
    <message>
        <source>Matching Line</source>
        <translation>匹配線</translation>
    </message>
    <message>
        <source>Sizer Handle Fill</source>
        <translation>調整手柄填充</translation>
    </message>
    <message>
        <source>Active Handle Fill</source>
        <translation>活動手柄填充</translation>
    </message>
    <message>
        <source>Sizer Handle Frame</source>
        <translation>調整手柄邊框</translation>
    </message>
    <message>
        <source>Note Boundary</source>
        <translation>音符邊界</translation>
    </message>
    <message>
        <source>Highlighted Note Boundary</source>
        <translation>突出顯示的音符邊界</translation>
    </message>
    <message>
        <source>Ruler Line</source>
        <translation>尺規線</translation>
    </message>
    <message>
        <source>Resonance Line</source>
        <translation>共振線</translation>
    </message>
    <message>
        <source>Frequency Filter Frame Line</source>
        <translation>頻率濾波器邊框線</translation>
    </message>
    <message>
        <source>Disabled Frequency Filter</source>
        <translation>已禁用的頻率濾波器</translation>
    </message>
    <message>
        <source>File Marker Text</source>
        <translation>檔案標記文字</translation>
    </message>
    <message>
        <source>Auto Marker</source>
        <translation>自動標記</translation>
    </message>
    <message>
        <source>Auto Marker Edge Line</source>
        <translation>自動標記邊線</translation>
    </message>
    <message>
        <source>Point Marker</source>
        <translation>點標記</translation>
    </message>
    <message>
        <source>Point Marker Edge Line</source>
        <translation>點標記邊線</translation>
    </message>
    <message>
        <source>Range Marker</source>
        <translation>範圍標記</translation>
    </message>
    <message>
        <source>Range Marker Edge Line</source>
        <translation>範圍標記邊線</translation>
    </message>
    <message>
        <source>Selected Marker Edge Line</source>
        <translation>選中標記邊線</translation>
    </message>
    <message>
        <source>Marker View Group Text</source>
        <translation>標記檢視分組文字</translation>
    </message>
    <message>
        <source>Marker View Group Text (Dark Mode)</source>
        <translation>標記檢視分組文字 (深色模式)</translation>
    </message>
    <message>
        <source>Scale Background</source>
        <translation>刻度背景</translation>
    </message>
    <message>
        <source>Selected Scale Background</source>
        <translation>選中刻度背景</translation>
    </message>
    <message>
        <source>Scale Font</source>
        <translation>刻度字型</translation>
    </message>
    <message>
        <source>Scale Ticks</source>
        <translation>刻度線</translation>
    </message>
    <message>
        <source>Scale Center Line</source>
        <translation>刻度中心線</translation>
    </message>
    <message>
        <source>Time Range Slider</source>
        <translation>時間範圍滑桿</translation>
    </message>
    <message>
        <source>Window Divider</source>
        <translation>視窗分隔線</translation>
    </message>
    <message>
        <source>Vowel Chart Background</source>
        <translation>母音圖背景</translation>
    </message>
    <message>
        <source>Vowel Chart Invalid Background</source>
        <translation>母音圖無效區背景</translation>
    </message>
    <message>
        <source>Vowel Background</source>
        <translation>母音背景</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>游標線</translation>
    </message>
    <message>
        <source>White Keys</source>
        <translation>白鍵</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>黑鍵</translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation>琴鍵文字</translation>
    </message>
    <message>
        <source>Vibrato Rate Line</source>
        <translation>顫音速率線</translation>
    </message>
    <message>
        <source>Vibrato Extent Line</source>
        <translation>顫音幅度線</translation>
    </message>
    <message>
        <source>Short Term Audio EGG Background</source>
        <translation>短時音訊 EGG 背景</translation>
    </message>
    <message>
        <source>EGG and Audio Line</source>
        <translation>EGG 和音訊線</translation>
    </message>
    <message>
        <source>Derivative Line</source>
        <translation>導數線</translation>
    </message>
    <message>
        <source>dEGG Minimum Line</source>
        <translation>dEGG 最小值線</translation>
    </message>
    <message>
        <source>dEGG Maximum Line</source>
        <translation>dEGG 最大值線</translation>
    </message>
    <message>
        <source>Measurement Line</source>
        <translation>測量線</translation>
    </message>
    <message>
        <source>Criterion Level Line</source>
        <translation>判據電平線</translation>
    </message>
    <message>
        <source>CQ History Line</source>
        <translation>CQ 歷史線</translation>
    </message>
    <message>
        <source>dEGG Minimum History Line</source>
        <translation>dEGG 最小值歷史線</translation>
    </message>
    <message>
        <source>dEGG Maximum History Line</source>
        <translation>dEGG 最大值歷史線</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>分析器檢視</translation>
    </message>
</context>
<context>
    <name>CombineMonoToStereoDialog</name>
    <message>
        <source>Combine Mono to Stereo</source>
        <translation>將單聲道合併為立體聲</translation>
    </message>
    <message>
        <source>Select two mono files to be combined into a stereo file:</source>
        <translation>選擇要合併為一個立體聲檔案的兩個單聲道檔案：</translation>
    </message>
    <message>
        <source>Left Channel:</source>
        <translation>左聲道：</translation>
    </message>
    <message>
        <source>Right Channel:</source>
        <translation>右聲道：</translation>
    </message>
    <message>
        <source>Please select files with the same sampling rate.</source>
        <translation>請選擇取樣率相同的檔案。</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusDataCtrl</name>
    <message>
        <source>Inner and outer end</source>
        <translation>內端和外端</translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation>單一頻率</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>週期加八度</translation>
    </message>
    <message>
        <source>Overtone</source>
        <translation>泛音</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>嗓音</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>自定義顏色</translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation>起始色到結束色</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Range type</source>
        <translation>範圍型別</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>音軌數</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>音軌</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>顏色型別</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>起始顏色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>結束顏色</translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation>外側終點</translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation>內側終點</translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation>內側起點</translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation>外側起點</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation>基頻範圍</translation>
    </message>
    <message>
        <source>Uncheck &quot;Show in list&quot; to hide this category from the list on the Staff View.</source>
        <translation>取消勾選「在列表中顯示」可在五線譜檢視的列表中隱藏此類別。</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>設定檔：</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>重新命名 / 複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>在列表中顯示</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範圍</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrl</name>
    <message>
        <source>Thickness</source>
        <translation>粗細</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>字型和顏色</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>設定檔：</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>重新命名 / 複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>唯讀</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>字型和顏色</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysCtrl</name>
    <message>
        <source>Command</source>
        <translation>指令</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快速鍵</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>新增按鍵</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>清除按鍵</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation>高階設定</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>Extra Small</source>
        <translation>特小</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>特大</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>使用者介面</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Reopen files at their last time range</source>
        <translation>以上次的時間範圍重新開啟檔案</translation>
    </message>
    <message>
        <source>Unchecked: files open at the initial time range. Video zoom and pan are always remembered.</source>
        <translation>取消勾選：檔案以初始時間範圍開啟。影片的縮放和平移始終會被記住。</translation>
    </message>
    <message>
        <source>Cache Folder</source>
        <translation>快取資料夾</translation>
    </message>
    <message>
        <source>Select command</source>
        <translation>選擇指令</translation>
    </message>
    <message>
        <source>Clear Cache Folder</source>
        <translation>清空快取資料夾</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>在 Finder 中顯示</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>記錄級別</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>除錯</translation>
    </message>
    <message>
        <source>Debug + Graphics</source>
        <translation>除錯 + 圖形</translation>
    </message>
    <message>
        <source>Debug + Audio</source>
        <translation>除錯 + 音訊</translation>
    </message>
    <message>
        <source>Debug + Gestures</source>
        <translation>除錯 + 手勢</translation>
    </message>
    <message>
        <source>Debug + Everything</source>
        <translation>除錯 + 全部</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>編碼器</translation>
    </message>
    <message>
        <source>Default File Type</source>
        <translation>預設檔案型別</translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation>MP3 壓縮品質</translation>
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
        <translation>顯示所有輔助時間刻度 (波形、EGG、顫音)</translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation>聲譜圖捲動模式</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>捲動</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>翻頁</translation>
    </message>
    <message>
        <source>Show Spectrogram Orientation Buttons</source>
        <translation>顯示聲譜圖方向按鈕</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>工具列可浮動</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>工具列圖示大小</translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation>顯示上下文選單標題</translation>
    </message>
    <message>
        <source>Cache folder was emptied (some files that are in use may remain).</source>
        <translation>快取資料夾已清空 (部分正在使用的檔案可能仍保留)。</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Cache Folder (%1)</source>
        <translation>快取資料夾 (%1)</translation>
    </message>
    <message>
        <source>Clear recording after this many seconds</source>
        <translation>在此秒數後清除錄音</translation>
    </message>
    <message>
        <source>Close unsaved files without confirmation</source>
        <translation>關閉未儲存的檔案時不確認</translation>
    </message>
    <message>
        <source>Open Web Links</source>
        <translation>開啟網頁連結</translation>
    </message>
    <message>
        <source>Auto paste weblinks when opening web link dialog</source>
        <translation>開啟網頁連結對話方塊時自動貼上網頁連結</translation>
    </message>
    <message>
        <source>File Export</source>
        <translation>檔案匯出</translation>
    </message>
    <message>
        <source>Show exported files in Finder</source>
        <translation>在 Finder 中顯示匯出的檔案</translation>
    </message>
    <message>
        <source>Save an export profile (.tqshot) next to exported images, videos and data (experimental)</source>
        <translation>在匯出的影象、影片和資料旁儲存匯出設定檔 (.tqshot) (實驗性)</translation>
    </message>
    <message>
        <source>Show Vowel Chart Toolbar</source>
        <translation>顯示母音圖工具列</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>顯示諧波矩陣</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>顯示諧波母音</translation>
    </message>
    <message>
        <source>Show note names for f1/f2</source>
        <translation>顯示 f1/f2 的音名</translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation>刻度模式</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>線性</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>對數</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>鎖定縱橫比</translation>
    </message>
    <message>
        <source>Play Vowels</source>
        <translation>播放母音</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Backend P</source>
        <translation>後端 P</translation>
    </message>
    <message>
        <source>Backend R</source>
        <translation>後端 R</translation>
    </message>
    <message>
        <source>Audio Backend</source>
        <translation>音訊後端</translation>
    </message>
    <message>
        <source>List per-app audio sources</source>
        <translation>列出各應用的音訊源</translation>
    </message>
    <message>
        <source>Disable sleep for recording and playback</source>
        <translation>錄音和播放時禁止休眠</translation>
    </message>
    <message>
        <source>Frequency Filters</source>
        <translation>頻率濾波器</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>濾波器大小</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Show video view when recording</source>
        <translation>錄音時顯示影片檢視</translation>
    </message>
    <message>
        <source>Use hardware video decoding</source>
        <translation>使用硬體影片解碼</translation>
    </message>
    <message>
        <source>Highlight cached frames in filmstrips</source>
        <translation>在膠片條中突出顯示已快取的影格</translation>
    </message>
    <message>
        <source>Frames the video decoder keeps in memory for stepping are drawn in green on the video filmstrips.</source>
        <translation>影片解碼器為逐影格步進而儲存在記憶體中的影格，會在影片膠片條上以綠色繪製。</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>恢復預設值</translation>
    </message>
</context>
<context>
    <name>CustomizeToolbarsDialog</name>
    <message>
        <source>Transport</source>
        <translation>走帶控制</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Filters / Rulers</source>
        <translation>濾波器 / 尺規</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>滑桿</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>母音圖</translation>
    </message>
    <message>
        <source>Customize Toolbars</source>
        <translation>自定義工具列</translation>
    </message>
    <message>
        <source>Available Elements:</source>
        <translation>可用元素：</translation>
    </message>
    <message>
        <source>Current Toolbar:</source>
        <translation>目前工具列：</translation>
    </message>
    <message>
        <source>Drag items from here to the current toolbar.</source>
        <translation>將項目從這裡拖到目前工具列。</translation>
    </message>
    <message>
        <source>Drop items here, or rearrange them with the mouse.</source>
        <translation>將項目放到這裡，或用滑鼠重新排列。</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行數：</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>工具列可浮動</translation>
    </message>
    <message>
        <source>Toolbars can be detached from the main window or docked at its other edges.</source>
        <translation>工具列可以從主視窗分離，或停靠到主視窗的其他邊緣。</translation>
    </message>
    <message>
        <source>Icon Size:</source>
        <translation>圖示大小：</translation>
    </message>
    <message>
        <source>Toolbar Controls</source>
        <translation>工具列控制元件</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 行</translation>
    </message>
</context>
<context>
    <name>DocumentSliderFileSession</name>
    <message>
        <source>Could not write the MIDI file %1</source>
        <translation>無法寫入 MIDI 檔案 %1</translation>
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
        <translation>取樣點</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>調整音軌偏移</translation>
    </message>
    <message>
        <source>Check the streams to move. Click a Starts at value to edit it.</source>
        <translation>勾選要移動的流。點選「開始於」的值可進行編輯。</translation>
    </message>
    <message>
        <source>Start Every Stream at Zero</source>
        <translation>所有流都從零開始</translation>
    </message>
    <message>
        <source>Undo all alignment, including the import&apos;s, for every stream, checked or not.</source>
        <translation>復原所有流 (無論是否勾選) 的全部對齊，包括匯入時的對齊。</translation>
    </message>
    <message>
        <source>Auto-Align Audio Tracks</source>
        <translation>自動對齊音軌</translation>
    </message>
    <message>
        <source>Align the first audio track to the second by cross-correlation, as Add Second Audio Track does. Needs two audio tracks.</source>
        <translation>透過互相關將第一條音軌與第二條對齊，與「新增第二條音軌」相同。需要兩條音軌。</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>移動量</translation>
    </message>
    <message>
        <source>How far to move the checked streams.</source>
        <translation>已勾選的流要移動的距離。</translation>
    </message>
    <message>
        <source>Unit of the amount. Changing it converts the amount.</source>
        <translation>數量的單位。更改單位會換算數量。</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>提前</translation>
    </message>
    <message>
        <source>Move the checked streams earlier on the timeline.</source>
        <translation>將已勾選的流在時間軸上提前。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>延後</translation>
    </message>
    <message>
        <source>Move the checked streams later on the timeline.</source>
        <translation>將已勾選的流在時間軸上延後。</translation>
    </message>
    <message>
        <source>Microphone Distance</source>
        <translation>麥克風距離</translation>
    </message>
    <message>
        <source>Distance from the Sound Source:</source>
        <translation>與聲源的距離：</translation>
    </message>
    <message>
        <source>How far the microphone stood from what it recorded.</source>
        <translation>麥克風與錄音物件之間的距離。</translation>
    </message>
    <message>
        <source>Move Earlier by This Delay</source>
        <translation>按此延遲提前</translation>
    </message>
    <message>
        <source>Move the checked streams earlier by the time sound takes to travel this distance.</source>
        <translation>將已勾選的流提前聲音傳播此距離所需的時間。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>%1%2 %3</source>
        <translation>%1%2 %3</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>開始於</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline, in the Move By unit. Negative values cut off its beginning. Click to edit.</source>
        <translation>此流在時間軸上的開始位置，單位與移動量相同。負值會截去其開頭。點選編輯。</translation>
    </message>
    <message>
        <source>video frames</source>
        <translation>影片影格</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>沒有開啟的檔案。</translation>
    </message>
    <message>
        <source>Check at least one stream to move.</source>
        <translation>請至少勾選一個要移動的流。</translation>
    </message>
    <message>
        <source>Every stream is checked, so there is nothing left for them to move against.</source>
        <translation>所有流都已勾選，沒有可作為參照的流。</translation>
    </message>
    <message>
        <source>= %1 ms</source>
        <translation>= %1 ms</translation>
    </message>
    <message>
        <source>Could not adjust the offset. See the log for details.</source>
        <translation>無法調整偏移。詳情請檢視記錄。</translation>
    </message>
    <message>
        <source>Auto-align was canceled. Nothing changed.</source>
        <translation>自動對齊已取消。未做任何更改。</translation>
    </message>
    <message>
        <source>Auto-aligned: %1 now starts %2 ms %3. Confidence %4%.</source>
        <translation>已自動對齊：%1 現在%3 %2 ms 開始。置信度 %4%。</translation>
    </message>
    <message>
        <source>later</source>
        <translation>延後</translation>
    </message>
    <message>
        <source>earlier</source>
        <translation>提前</translation>
    </message>
    <message>
        <source>The audio tracks are already aligned.</source>
        <translation>音軌已經對齊。</translation>
    </message>
    <message>
        <source>The two audio tracks do not appear to correlate. Nothing changed.</source>
        <translation>兩條音軌似乎不相關。未做任何更改。</translation>
    </message>
</context>
<context>
    <name>EggSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG 歷史</translation>
    </message>
    <message>
        <source>EGG Wavegram</source>
        <translation>EGG 波形圖</translation>
    </message>
    <message>
        <source>dEGG Wavegram</source>
        <translation>dEGG 波形圖</translation>
    </message>
    <message>
        <source>Contact Quotient (CQ)</source>
        <translation>接觸商 (CQ)</translation>
    </message>
    <message>
        <source>Close / dEGG Max</source>
        <translation>閉合 / dEGG 最大</translation>
    </message>
    <message>
        <source>Open / dEGG Min</source>
        <translation>開放 / dEGG 最小</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>迷你短時 EGG</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>短時音訊 / EGG</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation>音訊導數</translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation>電聲門圖 (EGG)</translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation>EGG 導數 (dEGG)</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>游標線</translation>
    </message>
    <message>
        <source>EGG on top</source>
        <translation>EGG 在上</translation>
    </message>
    <message>
        <source>Audio Delay:</source>
        <translation>音訊延遲：</translation>
    </message>
    <message>
        <source>Periods Shown:</source>
        <translation>顯示週期數：</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>訊號</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Invert Displayed Polarity:</source>
        <translation>反轉顯示極性：</translation>
    </message>
    <message>
        <source>Smoothing Radius:</source>
        <translation>平滑半徑：</translation>
    </message>
    <message>
        <source>Contact Quotient Determination</source>
        <translation>接觸商的確定方式</translation>
    </message>
    <message>
        <source>Use dEGG peaks</source>
        <translation>使用 dEGG 峰值</translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation>判據電平：</translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation>波形圖</translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation>EGG 波形圖色彩對應表：</translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation>dEGG 波形圖色彩對應表：</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>恢復預設值</translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Show the EGG History: Contact Quotient and Wavegram over time.</source>
        <translation>&lt;b&gt;EGG 歷史&lt;/b&gt;&lt;br/&gt;顯示 EGG 歷史：接觸商和波形圖隨時間的變化。</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>以波形圖顯示 EGG 訊號。</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>以波形圖顯示 dEGG 訊號。</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>顯示接觸商隨時間的變化。</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>顯示閉合速度峰值隨時間的變化。</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>顯示開放速度峰值隨時間的變化。</translation>
    </message>
    <message>
        <source>Show a small Short-Term EGG view next to the Wavegrams of the EGG History.</source>
        <translation>在 EGG 歷史的波形圖旁顯示小型短時 EGG 檢視。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term Audio / EGG&lt;/b&gt;&lt;br/&gt;Show a Short-Term View of the audio and EGG signals.</source>
        <translation>&lt;b&gt;短時音訊 / EGG&lt;/b&gt;&lt;br/&gt;顯示音訊和 EGG 訊號的短時檢視。</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>顯示音訊波形。</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>顯示音訊波形的導數。</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>顯示 EGG 訊號。</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>顯示 EGG 訊號的導數 (dEGG)。</translation>
    </message>
    <message>
        <source>Draw the EGG signal on top of the audio waveform on the Short-Term View.</source>
        <translation>在短時檢視上將 EGG 訊號繪製在音訊波形之上。</translation>
    </message>
    <message>
        <source>Audio offset that compensates for the delay between the EGG and the microphone.</source>
        <translation>補償 EGG 與麥克風之間延遲的音訊偏移。</translation>
    </message>
    <message>
        <source>How many periods the Short-Term View shows. Scrolling or pinching on the view changes it too.</source>
        <translation>短時檢視顯示的週期數。在檢視上捲動或捏合也可更改。</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the audio waveform on the Short-Term View.</source>
        <translation>在短時檢視上反轉音訊波形的顯示極性。</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the EGG signal on the Short-Term View.</source>
        <translation>在短時檢視上反轉 EGG 訊號的顯示極性。</translation>
    </message>
    <message>
        <source>Smoothing applied to the EGG signal before computing derivatives, as a percentage of the cycle length.</source>
        <translation>計算導數前應用於 EGG 訊號的平滑，以週期長度的百分比表示。</translation>
    </message>
    <message>
        <source>Find the glottal closing and opening from the dEGG peaks instead of the Criterion Level.</source>
        <translation>根據 dEGG 峰值而不是判據電平確定聲門的閉合和開放。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The EGG signal counts as closed above this level and as open below it.</source>
        <translation>&lt;b&gt;判據電平&lt;/b&gt;&lt;br/&gt;EGG 訊號高於此電平視為閉合，低於此電平視為開放。</translation>
    </message>
    <message>
        <source>Reset the Smoothing Radius and the Contact Quotient Determination to their defaults.</source>
        <translation>將平滑半徑和接觸商的確定方式恢復為預設值。</translation>
    </message>
</context>
<context>
    <name>ExportAudioDialog</name>
    <message>
        <source>audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>立即匯出</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>匯出音訊</translation>
    </message>
    <message>
        <source>Output Audio File</source>
        <translation>輸出音訊檔案</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>編輯後的檔案 (按儲存)</translation>
    </message>
    <message>
        <source>Export the edited recording exactly as the Save command writes it: original speed, no playback filters.</source>
        <translation>完全按照「儲存」指令寫入的方式匯出編輯後的錄音：原始速度，不含播放濾波器。</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>所聽即所得 (按播放)</translation>
    </message>
    <message>
        <source>Export the audio as you hear it, with the current playback speed and filters.</source>
        <translation>按你聽到的方式匯出音訊，包含目前播放速度和濾波器。</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Audio file format to export.</source>
        <translation>要匯出的音訊檔案格式。</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>品質：</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>壓縮：</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Export the audio now.</source>
        <translation>立即匯出音訊。</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting audio.</source>
        <translation>請指定匯出音訊的資料夾。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by the &quot;What you hear&quot; export.
Choose a different file name.</source>
        <translation>「%1」已在此工作階段中開啟，不能被「所聽即所得」匯出替換。
請選擇其他檔名。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by a partial export.
Choose a different file name.</source>
        <translation>「%1」已在此工作階段中開啟，不能被部分匯出替換。
請選擇其他檔名。</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>沒有可匯出的已開啟錄音。</translation>
    </message>
    <message>
        <source>There was an error exporting the audio: %1</source>
        <translation>匯出音訊時出錯：%1</translation>
    </message>
</context>
<context>
    <name>ExportDialogBase</name>
    <message>
        <source>Keep dialog open</source>
        <translation>保持對話方塊開啟</translation>
    </message>
    <message>
        <source>Keep this dialog open after exporting so you can export again.</source>
        <translation>匯出後保持此對話方塊開啟，以便再次匯出。</translation>
    </message>
    <message>
        <source>Export with Keyboard Shortcut (%1)</source>
        <translation>使用鍵盤快速鍵匯出 (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>No Keyboard Shortcut Set</source>
        <translation>未設定鍵盤快速鍵</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>輸出資料夾：</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>檔名：</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>匯出錯誤</translation>
    </message>
    <message>
        <source>Confirm Export</source>
        <translation>確認匯出</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>檔案「%1」已存在。
要替換它嗎？</translation>
    </message>
</context>
<context>
    <name>ExportFileNamesController</name>
    <message>
        <source>Folder where the exported %1 will be saved.</source>
        <translation>儲存匯出的%1的資料夾。</translation>
    </message>
    <message>
        <source>Browse for the output folder.</source>
        <translation>瀏覽輸出資料夾。</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>使用目前錄音的位置</translation>
    </message>
    <message>
        <source>Save the %1 in the same folder as the current recording.</source>
        <translation>將%1儲存在目前錄音所在的資料夾中。</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>匯出時開啟資料夾</translation>
    </message>
    <message>
        <source>Open the output folder after exporting.</source>
        <translation>匯出後開啟輸出資料夾。</translation>
    </message>
    <message>
        <source>Name of the exported %1 file.</source>
        <translation>匯出的%1檔案的名稱。</translation>
    </message>
    <message>
        <source>Browse to choose the output file name and location.</source>
        <translation>瀏覽以選擇輸出檔案的名稱和位置。</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>使用目前錄音的名稱</translation>
    </message>
    <message>
        <source>Use the name of the current recording for the exported %1.</source>
        <translation>匯出的%1使用目前錄音的名稱。</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>無效位置</translation>
    </message>
    <message>
        <source>Invalid target folder. Please choose a folder in your Documents or another location.</source>
        <translation>目標資料夾無效。請選擇「文稿」中的資料夾或其他位置。</translation>
    </message>
    <message>
        <source>The output folder cannot be created or is not writable:
%1</source>
        <translation>無法建立輸出資料夾或該資料夾不可寫：
%1</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>無效檔名</translation>
    </message>
    <message>
        <source>The file name must not contain &quot;/&quot;, &quot;\&quot; or name a folder (&quot;.&quot;, &quot;..&quot;).</source>
        <translation>檔名不能包含「/」、「\」，也不能是資料夾名 (「.」、「..」)。</translation>
    </message>
    <message>
        <source>Please specify a file name.</source>
        <translation>請指定檔名。</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Please choose another location, such as your Documents folder.</source>
        <translation>請選擇其他位置，例如「文稿」資料夾。</translation>
    </message>
</context>
<context>
    <name>ExportFrameRateController</name>
    <message>
        <source>(no source video)</source>
        <translation>(無源影片)</translation>
    </message>
    <message>
        <source>%1 fps  (source %2, %3x speed)</source>
        <translation>%1 fps  (源 %2，%3 倍速)</translation>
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
        <translation>使用鍵盤快速鍵匯出</translation>
    </message>
    <message>
        <source>Settings saved. Press %1 at any time to capture an image.</source>
        <translation>設定已儲存。隨時按 %1 即可擷取影象。</translation>
    </message>
    <message>
        <source>Include mouse cursor in capture</source>
        <translation>截圖包含滑鼠指標</translation>
    </message>
</context>
<context>
    <name>ExportImageDialog</name>
    <message>
        <source>video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>image</source>
        <translation>影象</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>勾選：</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>影象大小：</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>輸出資料夾：</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>檔名：</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>品質：</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>匯出影象</translation>
    </message>
    <message>
        <source>Export Area</source>
        <translation>匯出區域</translation>
    </message>
    <message>
        <source>Entire window</source>
        <translation>整個視窗</translation>
    </message>
    <message>
        <source>Export the whole application window.</source>
        <translation>匯出整個應用程式視窗。</translation>
    </message>
    <message>
        <source>With menu</source>
        <translation>包含選單</translation>
    </message>
    <message>
        <source>Include the menu bar in the export.</source>
        <translation>匯出時包含選單欄。</translation>
    </message>
    <message>
        <source>Selected views:</source>
        <translation>所選檢視：</translation>
    </message>
    <message>
        <source>Export only the views selected in the list below.</source>
        <translation>僅匯出下方列表中選中的檢視。</translation>
    </message>
    <message>
        <source>Select which views are included in the export.</source>
        <translation>選擇匯出中包含哪些檢視。</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Select all views.</source>
        <translation>選擇所有檢視。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Deselect all views.</source>
        <translation>取消選擇所有檢視。</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported.</source>
        <translation>將要匯出區域的畫素尺寸。</translation>
    </message>
    <message>
        <source>Set Size…</source>
        <translation>設定尺寸…</translation>
    </message>
    <message>
        <source>Resize the window or selected views to an exact pixel size.</source>
        <translation>將視窗或所選檢視調整到精確的畫素尺寸。</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>使用目前錄音的位置</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>匯出時開啟資料夾</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>使用目前錄音的名稱</translation>
    </message>
    <message>
        <source>Exported Time Range</source>
        <translation>匯出的時間範圍</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>所選範圍：</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>可見範圍：</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>整個錄音：</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>影格率</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>與源相同：</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>自定義影格率：</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>影片設定</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>File type of the exported image. PNG keeps every pixel exactly; JPEG and WebP files are smaller.</source>
        <translation>匯出影象的檔案型別。PNG 精確保留每個畫素；JPEG 和 WebP 檔案更小。</translation>
    </message>
    <message>
        <source>Compression quality. Higher is larger but sharper.</source>
        <translation>壓縮品質。越高檔案越大，但越清晰。</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>立即匯出影片。</translation>
    </message>
    <message>
        <source>Export the image now.</source>
        <translation>立即匯出影象。</translation>
    </message>
    <message>
        <source>Set up a keyboard shortcut that exports an image without opening this dialog.</source>
        <translation>設定一個無需開啟此對話方塊即可匯出影象的鍵盤快速鍵。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Export View as Video</source>
        <translation>將檢視匯出為影片</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>匯出影片</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>立即匯出</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>輸出影片檔案</translation>
    </message>
    <message>
        <source>Output Image File</source>
        <translation>輸出影象檔案</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>MP4 影片 (*.mp4)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>No keyboard shortcut is set for the image export.
Set one under Settings &gt; Keyboard Shortcuts &gt; %1.</source>
        <translation>尚未為影象匯出設定鍵盤快速鍵。
請在「設定 &gt; 鍵盤快速鍵 &gt; %1」中設定。</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting images.</source>
        <translation>請指定匯出影象的資料夾。</translation>
    </message>
    <message>
        <source>Please select a window area to be exported.</source>
        <translation>請選擇要匯出的視窗區域。</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>PNG 影象</translation>
    </message>
    <message>
        <source>JPEG Image</source>
        <translation>JPEG 影象</translation>
    </message>
    <message>
        <source>WebP Image</source>
        <translation>WebP 影象</translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export MIDI File</source>
        <translation>匯出 MIDI 檔案</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>檔名：</translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation>MIDI 匯出：</translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation>僅基頻音高</translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation>基頻和泛音</translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation>將音高調整到最近的鋼琴音</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation>MIDI 檔案 (*.mid);;所有檔案 (*.*)</translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation>MP3 匯出選項</translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation>位元率 (kbit/s)：</translation>
    </message>
    <message>
        <source>Average bitrate. Higher is better quality and a larger file.</source>
        <translation>平均位元率。越高品質越好，檔案越大。</translation>
    </message>
</context>
<context>
    <name>ExportProfile</name>
    <message>
        <source>Screenshot of %1</source>
        <translation>%1 的截圖</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截圖</translation>
    </message>
    <message>
        <source>Open Screenshot Profile</source>
        <translation>開啟截圖設定檔</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a screenshot profile.</source>
        <translation>無法將檔案 %1 作為截圖設定檔開啟。</translation>
    </message>
    <message>
        <source>The screenshot profile %1 was applied, but the picture may differ from the one it was saved with:</source>
        <translation>已應用截圖設定檔 %1，但畫面可能與儲存時不同：</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>匯出設定檔</translation>
    </message>
</context>
<context>
    <name>ExportRangeController</name>
    <message>
        <source>Exported Time Range</source>
        <translation>匯出的時間範圍</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>所選範圍：</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>可見範圍：</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>整個錄音：</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>Encoder quality preset. Higher is larger but better looking.</source>
        <translation>編碼器品質預設。越高檔案越大，畫面越好。</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4 影片 (*.mp4)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>立即匯出</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>匯出影片</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>輸出影片檔案</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>編輯後的檔案 (按儲存)</translation>
    </message>
    <message>
        <source>Export the edited video exactly as saved: original speed, no playback filters.</source>
        <translation>完全按儲存時的狀態匯出編輯後的影片：原始速度，不含播放濾波器。</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>所聽即所得 (按播放)</translation>
    </message>
    <message>
        <source>Export as you hear it, with the current playback speed and filters. The picture stays in sync.</source>
        <translation>按你聽到的方式匯出，包含目前播放速度和濾波器。畫面保持同步。</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>影片設定</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解析度：</translation>
    </message>
    <message>
        <source>Output resolution. Presets scale to the target height, keeping the source aspect ratio.</source>
        <translation>輸出解析度。預設按目標高度縮放，保持源的縱橫比。</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>自定義尺寸：</translation>
    </message>
    <message>
        <source>Custom output size. A size whose aspect ratio differs from the source is letterboxed (black bars), never stretched.</source>
        <translation>自定義輸出尺寸。縱橫比與源不同時會加黑邊 (信箱模式)，絕不拉伸。</translation>
    </message>
    <message>
        <source>Swap width and height (for vertical video)</source>
        <translation>交換寬度和高度 (用於豎屏影片)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>品質：</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>影格率</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>與源相同：</translation>
    </message>
    <message>
        <source>Keep the source video&apos;s own frame rate.</source>
        <translation>保持源影片自身的影格率。</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>自定義影格率：</translation>
    </message>
    <message>
        <source>Output frame rate. Pick a preset or type one, including fractional rates such as 29.97.</source>
        <translation>輸出影格率。選擇預設或輸入一個值，包括 29.97 這樣的小數影格率。</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Include audio track</source>
        <translation>包含音軌</translation>
    </message>
    <message>
        <source>Mux the edited audio into the exported video.</source>
        <translation>將編輯後的音訊混流到匯出的影片中。</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Audio codec for the muxed track: AAC (lossy, smaller file) or ALAC (lossless, larger file).</source>
        <translation>混流音軌的音訊編解碼器：AAC (有損，檔案較小) 或 ALAC (無損，檔案較大)。</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>位元率：</translation>
    </message>
    <message>
        <source>Bitrate for the muxed AAC audio track (not used for lossless ALAC).</source>
        <translation>混流 AAC 音軌的位元率 (無損 ALAC 不使用)。</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>立即匯出影片。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>開啟此對話方塊的線上手冊。</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>與源相同</translation>
    </message>
    <message>
        <source>720p (HD)</source>
        <translation>720p (HD)</translation>
    </message>
    <message>
        <source>1080p (Full HD)</source>
        <translation>1080p (全高畫質)</translation>
    </message>
    <message>
        <source>2160p (4K)</source>
        <translation>2160p (4K)</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>自定義…</translation>
    </message>
    <message>
        <source>AAC (lossy)</source>
        <translation>AAC (有損)</translation>
    </message>
    <message>
        <source>ALAC (lossless)</source>
        <translation>ALAC (無損)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting video.</source>
        <translation>請指定匯出影片的資料夾。</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>沒有可匯出的已開啟錄音。</translation>
    </message>
    <message>
        <source>This session has no video to export.</source>
        <translation>此工作階段沒有可匯出的影片。</translation>
    </message>
    <message>
        <source>There was an error exporting the video: %1</source>
        <translation>匯出影片時出錯：%1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>極高</translation>
    </message>
</context>
<context>
    <name>FailureReasons</name>
    <message>
        <source>No space left on device</source>
        <translation>裝置上已無多餘空間</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>檔案太大</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>權限不足</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>唯讀的檔案系統</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>磁碟配額已滿</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>沒有此一檔案或目錄</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A message and, in parentheses, why it happened.</extracomment>
        <translation>%1（%2）</translation>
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
        <translation>從解碼後的音訊轉換，而不是從 %1 本身轉換。</translation>
    </message>
    <message>
        <source>Convert Format</source>
        <translation>轉換格式</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>目前：</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>更改為：</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>取樣率：</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>位元深度：</translation>
    </message>
    <message>
        <source>Channel Format:</source>
        <translation>聲道格式：</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>不更改</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>聲道</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>位元深度</translation>
    </message>
    <message>
        <source>Convert into a new document:</source>
        <translation>轉換為新文件：</translation>
    </message>
    <message>
        <source>the video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>the second audio track</source>
        <translation>第二條音軌</translation>
    </message>
    <message>
        <source>the edit history</source>
        <translation>編輯歷史</translation>
    </message>
    <message>
        <source>Audio only - it will not carry over %1.</source>
        <translation>僅音訊 - 不會帶上%1。</translation>
    </message>
    <message>
        <source>the note sliders</source>
        <translation>音符滑桿</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The file %1 was changed by another program after it was opened. Its audio can no longer be read as it was opened; the document is not saved while it reads that file.</source>
        <translation>檔案 %1 在開啟後被其他程式變更。其音訊已無法依開啟時的內容讀取；文件在讀取該檔案期間不會被儲存。</translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>Open web link</source>
        <translation>開啟網頁連結</translation>
    </message>
    <message>
        <source>Generating video</source>
        <translation>正在生成影片</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>新增第二條音軌</translation>
    </message>
    <message>
        <source>Auto-align audio tracks</source>
        <translation>自動對齊音軌</translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation>正在匯出資料</translation>
    </message>
    <message>
        <source>%i seconds</source>
        <translation>%i 秒</translation>
    </message>
    <message>
        <source>%i:%02i minutes</source>
        <translation>%i:%02i 分鐘</translation>
    </message>
    <message>
        <source>(%1 left)</source>
        <translation>(剩餘 %1)</translation>
    </message>
</context>
<context>
    <name>FileSession</name>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 秒</translation>
    </message>
    <message>
        <source>Reading audio tracks</source>
        <translation>正在讀取音軌</translation>
    </message>
    <message>
        <source>Aligning audio tracks</source>
        <translation>正在對齊音軌</translation>
    </message>
</context>
<context>
    <name>FilterParamEditor</name>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>頻寬</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>模型：</translation>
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
        <translation>濾波器引數</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>重置頻寬</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>重置增益</translation>
    </message>
</context>
<context>
    <name>FontTable</name>
    <message>
        <source>Slider Labels</source>
        <translation>滑桿標籤</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>刻度</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>五線譜檢視</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>標記</translation>
    </message>
    <message>
        <source>Text Display</source>
        <translation>文字顯示</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>諧波標註</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>母音圖</translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation>諧波母音</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>統計面板</translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation>EGG 顯示</translation>
    </message>
</context>
<context>
    <name>GestureHelpModel</name>
    <message>
        <source>Zooming the time axis</source>
        <translation>縮放時間軸</translation>
    </message>
    <message>
        <source>Zooming the frequency axis</source>
        <translation>縮放頻率軸</translation>
    </message>
    <message>
        <source>Zooming the intensity range</source>
        <translation>縮放強度範圍</translation>
    </message>
    <message>
        <source>Zooming the amplitude range</source>
        <translation>縮放振幅範圍</translation>
    </message>
    <message>
        <source>Zooming the vibrato rate range</source>
        <translation>縮放顫音速率範圍</translation>
    </message>
    <message>
        <source>Zooming the vibrato extent range</source>
        <translation>縮放顫音幅度範圍</translation>
    </message>
    <message>
        <source>Zooming the video</source>
        <translation>縮放影片</translation>
    </message>
    <message>
        <source>Changing the number of periods shown</source>
        <translation>更改顯示的週期數</translation>
    </message>
    <message>
        <source>Scrolling in time</source>
        <translation>在時間上捲動</translation>
    </message>
    <message>
        <source>Moving the frequency range</source>
        <translation>移動頻率範圍</translation>
    </message>
    <message>
        <source>Moving the intensity range</source>
        <translation>移動強度範圍</translation>
    </message>
    <message>
        <source>Moving the amplitude range</source>
        <translation>移動振幅範圍</translation>
    </message>
    <message>
        <source>Moving the vibrato rate range</source>
        <translation>移動顫音速率範圍</translation>
    </message>
    <message>
        <source>Moving the vibrato extent range</source>
        <translation>移動顫音幅度範圍</translation>
    </message>
    <message>
        <source>Moving the video image</source>
        <translation>移動影片畫面</translation>
    </message>
    <message>
        <source>This gesture has no effect here</source>
        <translation>此手勢在這裡無效</translation>
    </message>
    <message>
        <source>time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Horizontal swipe</source>
        <translation>水平輕掃</translation>
    </message>
    <message>
        <source>Vertical swipe</source>
        <translation>垂直輕掃</translation>
    </message>
    <message>
        <source>Two-finger swipe</source>
        <translation>雙指輕掃</translation>
    </message>
    <message>
        <source>Horizontal pinch</source>
        <translation>水平捏合</translation>
    </message>
    <message>
        <source>Vertical pinch</source>
        <translation>垂直捏合</translation>
    </message>
    <message>
        <source>Diagonal pinch</source>
        <translation>對角捏合</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>捏合</translation>
    </message>
    <message>
        <source>Only a horizontal swipe works here</source>
        <translation>這裡只能水平輕掃</translation>
    </message>
    <message>
        <source>Only a horizontal pinch works here</source>
        <translation>這裡只能水平捏合</translation>
    </message>
    <message>
        <source>Only a vertical swipe works here</source>
        <translation>這裡只能垂直輕掃</translation>
    </message>
    <message>
        <source>Only a vertical pinch works here</source>
        <translation>這裡只能垂直捏合</translation>
    </message>
    <message>
        <source>Zooming %1 and %2</source>
        <translation>縮放%1和%2</translation>
    </message>
</context>
<context>
    <name>GraphDocumentView</name>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - 無壓縮 (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - 無失真壓縮 (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - 有失真壓縮 (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - 有失真壓縮 (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>There was an error saving the project: %1</source>
        <translation>儲存專案時出錯：%1</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>儲存錯誤</translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation>儲存檔案時出錯：%1</translation>
    </message>
</context>
<context>
    <name>HotkeyTable</name>
    <message>
        <source>Rulers</source>
        <translation>尺規</translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation>平均頻譜</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Export Image Keyboard Shortcut</source>
        <translation>匯出影象鍵盤快速鍵</translation>
    </message>
</context>
<context>
    <name>IOException</name>
    <message>
        <source>ERROR: Could not write file: %1 (%2).</source>
        <translation>錯誤：無法寫入檔案 %1（%2）。</translation>
    </message>
    <message>
        <source>ERROR: Could not open file: %1 for writing.</source>
        <translation>錯誤：無法以寫入模式開啟檔案 %1。</translation>
    </message>
</context>
<context>
    <name>IPAChartView</name>
    <message>
        <source>Stop editing vowels</source>
        <translation>停止編輯母音</translation>
    </message>
    <message>
        <source>Vowel Chart volume</source>
        <translation>母音圖音量</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量：</translation>
    </message>
    <message>
        <source>Move the characters with the mouse.</source>
        <translation>用滑鼠移動字元。</translation>
    </message>
</context>
<context>
    <name>IPAChartViewFrame</name>
    <message>
        <source>Vowel Chart</source>
        <translation>母音圖</translation>
    </message>
</context>
<context>
    <name>ImageFormatController</name>
    <message>
        <source>PNG - lossless</source>
        <translation>PNG - 無損</translation>
    </message>
    <message>
        <source>JPEG - lossy</source>
        <translation>JPEG - 有損</translation>
    </message>
    <message>
        <source>WebP - lossy</source>
        <translation>WebP - 有損</translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation>插入靜音</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>時長：</translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable Video Downloader</source>
        <translation>啟用影片下載器</translation>
    </message>
    <message>
        <source>I understand and agree to these terms</source>
        <translation>我理解並同意這些條款</translation>
    </message>
    <message>
        <source>When you open web links for media content, %3 will automatically install and run **YT-DLP**, an external command-line program from %1. This tool enables downloading audio and video files from [supported sites]%2.

Wendo Software is not affiliated with yt-dlp and makes no claims or guarantees about its availability, functionality, security, or safety. **For your protection**, yt-dlp runs in a sandboxed environment with restricted system access.

**By proceeding, you acknowledge and agree that:**

* You will use this program at your own risk, including but not limited to potential risks of computer damage, data loss, or security breaches.

* Some video hosting websites may prohibit downloading content in their terms of service. You assume full responsibility for checking and complying with such terms, as well as complying with all applicable laws in your jurisdiction.

* Wendo Software shall not be liable for any direct, indirect, incidental, special, or consequential damages arising from your use of yt-dlp or downloaded content.</source>
        <translation>當你開啟媒體內容的網頁連結時，%3 將自動安裝並執行 **YT-DLP**，這是來自 %1 的外部指令列程式。此工具可從 [支援的網站]%2 下載音訊和影片檔案。

Wendo Software 與 yt-dlp 無關聯，對其可用性、功能、安全性或可靠性不作任何宣告或保證。**為保護你**，yt-dlp 在系統造訪受限的沙盒環境中執行。

**繼續即表示你知悉並同意：**

* 你將自行承擔使用本程式的風險，包括但不限於電腦損壞、資料丟失或安全漏洞的潛在風險。

* 某些影片託管網站可能在其服務條款中禁止下載內容。你須全權負責查閱並遵守此類條款，並遵守你所在司法轄區的所有適用法律。

* 對於因你使用 yt-dlp 或下載的內容而產生的任何直接、間接、附帶、特殊或後果性損害，Wendo Software 概不負責。</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>免責宣告</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波蘭語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>義大利語</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克語</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其語</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>加泰羅尼亞語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典語</translation>
    </message>
    <message>
        <source>Use system language</source>
        <translation>使用系統語言</translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &quot;%1&quot;: %.0f%%</source>
        <translation>「%1」的輸入音量：%.0f%%</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>輸入裝置</translation>
    </message>
    <message>
        <source>Restart Level Meter</source>
        <translation>重新啟動電平表</translation>
    </message>
</context>
<context>
    <name>LineColorDialog</name>
    <message>
        <source>Line Properties - %1</source>
        <translation>線條屬性 - %1</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>Pick Color…</source>
        <translation>選擇顏色…</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>線寬：</translation>
    </message>
    <message>
        <source>Set the line width in pixels</source>
        <translation>以畫素設定線寬</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>恢復預設值</translation>
    </message>
    <message>
        <source>Pick Color for %1</source>
        <translation>為 %1 選擇顏色</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Add Second Audio Track</source>
        <translation>新增第二條音軌</translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation>音訊檔案 (</translation>
    </message>
    <message>
        <source>This session already has a second audio track:

    %1

Adding %2 will replace it, along with its alignment. Only Undo can bring it back.

Replace the second track?</source>
        <translation>此工作階段已經有第二條音軌：

    %1

新增 %2 將替換它及其對齊。只能透過復原恢復。

替換第二條音軌嗎？</translation>
    </message>
    <message>
        <source>Alignment was canceled. The track was added and starts at the beginning of the timeline; align it again, or use Undo to remove it.</source>
        <translation>對齊已取消。音軌已新增，從時間軸開頭開始；請重新對齊，或用復原將其移除。</translation>
    </message>
    <message>
        <source>The track could not be aligned automatically: the two recordings do not appear to correlate. It was added at the start of the timeline. Use Undo to remove it.</source>
        <translation>無法自動對齊音軌：兩段錄音似乎不相關。音軌已新增在時間軸開頭。可用復原將其移除。</translation>
    </message>
    <message>
        <source>Could not read the selected audio file:
%1</source>
        <translation>無法讀取所選音訊檔案：
%1</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>關閉其他分頁</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>在 Finder 中顯示</translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>開啟錯誤</translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation>無法開啟檔案：%1</translation>
    </message>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Tonaspect 專案 (*.tqproj)</translation>
    </message>
    <message>
        <source>Screenshot Profile (*.%1)</source>
        <translation>截圖設定檔 (*.%1)</translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation>開啟音訊或影片檔案</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>開啟專案</translation>
    </message>
    <message>
        <source>This is not a Tonaspect project (it has no project.xml):
%1</source>
        <translation>這不是 Tonaspect 專案 (沒有 project.xml)：
%1</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>儲存更改？</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>要儲存對 %1 所做的更改嗎？</translation>
    </message>
    <message>
        <source>Files from a session that ended unexpectedly were not reopened. Their unsaved recordings and edits were moved to this folder:</source>
        <translation>來自意外結束的工作階段的檔案未重新開啟。其未儲存的錄音和編輯已移到此資料夾：</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>音符</translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation>透明滑桿</translation>
    </message>
    <message>
        <source>Draw background lines</source>
        <translation>繪製背景線</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>關於 %1(&amp;A)</translation>
    </message>
    <message>
        <source>Image Export created the following file:</source>
        <translation>影象匯出建立了以下檔案：</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>匯出影象</translation>
    </message>
    <message>
        <source>The image could not be exported.</source>
        <translation>無法匯出影象。</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>匯出影片</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>無法建立輸出資料夾。</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>匯出錯誤</translation>
    </message>
    <message>
        <source>There was an error exporting the video:
%1</source>
        <translation>匯出影片時出錯：
%1</translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation>隱藏所有標記</translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation>顯示所有標記</translation>
    </message>
    <message>
        <source>The audio could not be converted.</source>
        <translation>無法轉換音訊。</translation>
    </message>
    <message>
        <source>Converting file format</source>
        <translation>正在轉換檔案格式</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback…</source>
        <translation>正在下載用於鋼琴播放的音色庫…</translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, so piano playback is off.&lt;br/&gt;Check your internet connection and try again.</source>
        <translation>無法下載音色庫，因此鋼琴播放已關閉。&lt;br/&gt;請檢查網路連線後重試。</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間：</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>頻率：</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>音符：</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <source>Min Note</source>
        <translation>最低音</translation>
    </message>
    <message>
        <source>Max Note</source>
        <translation>最高音</translation>
    </message>
    <message>
        <source>Profile Selector</source>
        <translation>設定檔選擇器</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>音符滑桿數量</translation>
    </message>
    <message>
        <source>Input Volume</source>
        <translation>輸入音量</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比度</translation>
    </message>
    <message>
        <source>Min Frequency</source>
        <translation>最低頻率</translation>
    </message>
    <message>
        <source>Max Frequency</source>
        <translation>最高頻率</translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation>輸出音量</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔線</translation>
    </message>
    <message>
        <source>Spacer</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Set the number of fixed note sliders visible on the screen</source>
        <translation>設定螢幕上可見的固定音符滑桿數量</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>選擇設定檔</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %.1d dB</source>
        <translation>顯示的動態範圍 (對比度)：%.1d dB</translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %.1d dB</source>
        <translation>動態範圍上限 (亮度)：%.1d dB</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %.0f%%</source>
        <translation>所有音訊播放的主音量：%.0f%%</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was applied.</source>
        <translation>已應用設定檔「%1」。</translation>
    </message>
    <message>
        <source>Video rotation angle</source>
        <translation>影片旋轉角度</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source>Video placement</source>
        <translation>影片位置</translation>
    </message>
    <message>
        <source>Preparing download…</source>
        <translation>正在準備下載…</translation>
    </message>
    <message>
        <source>The downloaded video could not be saved to the selected folder.

Please check that the folder exists and that there is enough free space, then try again.</source>
        <translation>無法將下載的影片儲存到所選資料夾。

請檢查該資料夾是否存在以及剩餘空間是否足夠，然後重試。</translation>
    </message>
    <message>
        <source>Updating external component…</source>
        <translation>正在更新外部元件…</translation>
    </message>
    <message>
        <source>The component could not be downloaded, so web links cannot be opened.&lt;br/&gt;Check that &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; is reachable and try again.</source>
        <translation>無法下載該元件，因此無法開啟網頁連結。&lt;br/&gt;請確認可以連線至 &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;，然後重試。</translation>
    </message>
    <message>
        <source>Installing a component required for downloading…</source>
        <translation>正在安裝下載所需的元件…</translation>
    </message>
    <message>
        <source>Failed to create folder:
%1</source>
        <translation>無法建立資料夾：
%1</translation>
    </message>
    <message>
        <source>Folder is not writable:
%1</source>
        <translation>資料夾無法寫入：
%1</translation>
    </message>
    <message>
        <source>The file already exists and cannot be removed:
%1</source>
        <translation>檔案已存在且無法移除：
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>T&amp;races</source>
        <translation>軌跡(&amp;R)</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>濾波器(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Markers</source>
        <translation>標記(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>音符(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>視窗(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>短時檢視</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>長時檢視</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>五線譜檢視</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>頻譜強度刻度</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>聲譜圖時間刻度</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>時間軸時間刻度</translation>
    </message>
    <message>
        <source>Secondary Time Scale</source>
        <translation>輔助時間刻度</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>頻率刻度</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>母音圖</translation>
    </message>
    <message>
        <source>File / Marker List</source>
        <translation>檔案 / 標記列表</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>振幅刻度</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>時間軸</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>短時音訊 / EGG</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>迷你短時 EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG 歷史</translation>
    </message>
    <message>
        <source>Vibrato View</source>
        <translation>顫音檢視</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>顏色彩對應表例</translation>
    </message>
    <message>
        <source>Spectrogram Markers</source>
        <translation>聲譜圖示記</translation>
    </message>
    <message>
        <source>Timeline Markers</source>
        <translation>時間軸標記</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>影片膠片條</translation>
    </message>
    <message>
        <source>Video View</source>
        <translation>影片檢視</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>選擇性複製</translation>
    </message>
</context>
<context>
    <name>MainWindowBase_macOS</name>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服務</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>隱藏 %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>隱藏其他</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部顯示</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>退出 %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>視窗(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions</name>
    <message>
        <source>Reset Zoom</source>
        <translation>重置縮放</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新增(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open Local File…</source>
        <translation>開啟本地檔案(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Web Link…</source>
        <translation>開啟網頁連結(&amp;W)…</translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation>開啟專案(&amp;P)…</translation>
    </message>
    <message>
        <source>Add Second Audio &amp;Track…</source>
        <translation>新增第二條音軌(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存新檔(&amp;A)…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>全部儲存(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>匯出音訊(&amp;U)…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>匯出影片(&amp;V)…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>匯出影象(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>將檢視匯出為影片(&amp;E)…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>匯出資料(&amp;D)…</translation>
    </message>
    <message>
        <source>Project &amp;Media…</source>
        <translation>專案媒體(&amp;M)…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>刪除選取範圍(&amp;D)</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>裁剪到選取範圍</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>全選(&amp;L)</translation>
    </message>
    <message>
        <source>Select &amp;Visible Range</source>
        <translation>選擇可見範圍(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Set Selection…</source>
        <translation>設定選取範圍(&amp;S)…</translation>
    </message>
    <message>
        <source>Reset Select&amp;ion</source>
        <translation>重置選取範圍(&amp;I)</translation>
    </message>
    <message>
        <source>Dr&amp;ag Selects</source>
        <translation>拖曳即選擇(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Normalize Volume…</source>
        <translation>音量正規化(&amp;N)…</translation>
    </message>
    <message>
        <source>Replace &amp;with Silence</source>
        <translation>替換為靜音(&amp;W)</translation>
    </message>
    <message>
        <source>Ins&amp;ert Silence…</source>
        <translation>插入靜音(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Fade In</source>
        <translation>淡入(&amp;F)</translation>
    </message>
    <message>
        <source>Fade &amp;Out</source>
        <translation>淡出(&amp;O)</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反轉</translation>
    </message>
    <message>
        <source>Com&amp;bine Mono to Stereo</source>
        <translation>將單聲道合併為立體聲(&amp;B)</translation>
    </message>
    <message>
        <source>Split Stereo to Mono</source>
        <translation>將立體聲拆分為單聲道</translation>
    </message>
    <message>
        <source>Convert For&amp;mat…</source>
        <translation>轉換格式(&amp;M)…</translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator…</source>
        <translation>開啟聲音產生器(&amp;G)…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit Selection</source>
        <translation>縮放以適合選取範圍(&amp;Z)</translation>
    </message>
    <message>
        <source>Zoom Out Full&amp;y</source>
        <translation>完全縮小(&amp;Y)</translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation>時間軸(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>波形(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>影片(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Piano</source>
        <translation>鍵盤(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;taff View</source>
        <translation>五線譜檢視(&amp;T)</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>狀態列(&amp;B)</translation>
    </message>
    <message>
        <source>Vib&amp;rato</source>
        <translation>顫音(&amp;R)</translation>
    </message>
    <message>
        <source>Short-Term Audio / &amp;EGG</source>
        <translation>短時音訊 / EGG(&amp;E)</translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation>EGG 歷史(&amp;H)</translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation>檔案 / 標記列表(&amp;M)</translation>
    </message>
    <message>
        <source>Frequency Decay Graph</source>
        <translation>頻率衰減圖</translation>
    </message>
    <message>
        <source>Vowel &amp;Chart</source>
        <translation>母音圖(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>統計(&amp;S)</translation>
    </message>
    <message>
        <source>Ruler / Filter List</source>
        <translation>尺規 / 濾波器列表</translation>
    </message>
    <message>
        <source>Pr&amp;actice Panel</source>
        <translation>練習面板(&amp;A)</translation>
    </message>
    <message>
        <source>Sound &amp;Generator</source>
        <translation>聲音產生器(&amp;G)</translation>
    </message>
    <message>
        <source>Fre&amp;quency Scale</source>
        <translation>頻率刻度(&amp;Q)</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>頻譜強度刻度</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>聲譜圖時間刻度</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>時間軸時間刻度</translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation>輔助時間刻度</translation>
    </message>
    <message>
        <source>Color Legen&amp;d</source>
        <translation>顏色彩對應表例(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全螢幕(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Set Peak Distances</source>
        <translation>設定峰值間距(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cut Traces</source>
        <translation>剪下軌跡(&amp;C)</translation>
    </message>
    <message>
        <source>Add &amp;New Frequency Filter</source>
        <translation>新增新頻率濾波器(&amp;N)</translation>
    </message>
    <message>
        <source>De&amp;lete All Frequency Filters</source>
        <translation>刪除所有頻率濾波器(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Enable All Filters</source>
        <translation>啟用所有濾波器(&amp;E)</translation>
    </message>
    <message>
        <source>D&amp;isable All Filters</source>
        <translation>禁用所有濾波器(&amp;I)</translation>
    </message>
    <message>
        <source>Enable Real Time Filter &amp;Preview</source>
        <translation>啟用實時濾波預覽(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Apply Filters Permanently</source>
        <translation>永久應用濾波器(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Keep Only Filtered Frequencies (+)</source>
        <translation>僅保留濾波頻率 (+)(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Mute Filtered Frequencies (-)</source>
        <translation>靜音濾波頻率 (-)(&amp;M)</translation>
    </message>
    <message>
        <source>C&amp;reate Filters from Average Spectrum</source>
        <translation>從平均頻譜建立濾波器(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Use Rectangular Filters</source>
        <translation>使用矩形濾波器(&amp;U)</translation>
    </message>
    <message>
        <source>Use &amp;Formant Filters</source>
        <translation>使用共振峰濾波器(&amp;F)</translation>
    </message>
    <message>
        <source>Show Filter Response &amp;Curve on Spectrum</source>
        <translation>在頻譜上顯示濾波器響應曲線(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;ync Rulers Across All Windows</source>
        <translation>在所有視窗間同步尺規(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Delete All Rulers</source>
        <translation>刪除所有尺規(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Show Ruler / Filter List</source>
        <translation>顯示尺規 / 濾波器列表(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Add Marker</source>
        <translation>新增標記(&amp;A)</translation>
    </message>
    <message>
        <source>Add and Edit Mar&amp;ker</source>
        <translation>新增並編輯標記(&amp;K)</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Up Marker</source>
        <translation>新增點贊標記(&amp;U)</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Down Marker</source>
        <translation>新增點踩標記(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Set Average Spectrum to Selection</source>
        <translation>將平均頻譜設為選取範圍(&amp;S)</translation>
    </message>
    <message>
        <source>Reset A&amp;verage Spectrum</source>
        <translation>重置平均頻譜(&amp;V)</translation>
    </message>
    <message>
        <source>S&amp;ync Average Spectrum with Selection</source>
        <translation>平均頻譜與選取範圍同步(&amp;Y)</translation>
    </message>
    <message>
        <source>Jump to &amp;Previous Marker</source>
        <translation>跳到上一個標記(&amp;P)</translation>
    </message>
    <message>
        <source>Jump to &amp;Next Marker</source>
        <translation>跳到下一個標記(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Zoom to Current Marker</source>
        <translation>縮放到目前標記(&amp;Z)</translation>
    </message>
    <message>
        <source>Show Au&amp;to Markers</source>
        <translation>顯示自動標記(&amp;T)</translation>
    </message>
    <message>
        <source>Show P&amp;oint Markers</source>
        <translation>顯示點標記(&amp;O)</translation>
    </message>
    <message>
        <source>Show &amp;Range Markers</source>
        <translation>顯示範圍標記(&amp;R)</translation>
    </message>
    <message>
        <source>Show Markers on Spectro&amp;gram</source>
        <translation>在聲譜圖上顯示標記(&amp;G)</translation>
    </message>
    <message>
        <source>S&amp;how Markers on Timeline</source>
        <translation>在時間軸上顯示標記(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Merge Selected Markers</source>
        <translation>合併所選標記(&amp;M)</translation>
    </message>
    <message>
        <source>D&amp;elete Marker</source>
        <translation>刪除標記(&amp;E)</translation>
    </message>
    <message>
        <source>Un&amp;check All Markers</source>
        <translation>取消勾選所有標記(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>從資料夾結構匯入標記(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>匯出標記(&amp;X)</translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation>顯示檔案 / 標記列表(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Play Selected Notes</source>
        <translation>播放所選音符(&amp;P)</translation>
    </message>
    <message>
        <source>St&amp;op Playing Notes</source>
        <translation>停止播放音符(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Deselect All Notes</source>
        <translation>取消選擇所有音符(&amp;D)</translation>
    </message>
    <message>
        <source>S&amp;how Note Sliders</source>
        <translation>顯示音符滑桿(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Select All Note Sliders</source>
        <translation>選擇所有音符滑桿(&amp;S)</translation>
    </message>
    <message>
        <source>P&amp;in Note Sliders to Screen</source>
        <translation>將音符滑桿固定到螢幕(&amp;I)</translation>
    </message>
    <message>
        <source>Use Note &amp;Transcription Tool</source>
        <translation>使用採譜工具(&amp;T)</translation>
    </message>
    <message>
        <source>Insert &amp;Note Slider at Selection</source>
        <translation>在選取範圍插入音符滑桿(&amp;N)</translation>
    </message>
    <message>
        <source>D&amp;elete Selected Note Sliders</source>
        <translation>刪除所選音符滑桿(&amp;E)</translation>
    </message>
    <message>
        <source>Space Note Sliders E&amp;venly Across Selection</source>
        <translation>在選取範圍內均勻分佈音符滑桿(&amp;V)</translation>
    </message>
    <message>
        <source>So&amp;rt Note Sliders by Pitch</source>
        <translation>按音高排序音符滑桿(&amp;R)</translation>
    </message>
    <message>
        <source>Swap &amp;Undertone with Fundamental</source>
        <translation>交換下泛音與基頻(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Load Note Slider Layout</source>
        <translation>載入音符滑桿佈局(&amp;L)</translation>
    </message>
    <message>
        <source>S&amp;ave Note Slider Layout</source>
        <translation>儲存音符滑桿佈局(&amp;A)</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>從 MIDI 匯入音符滑桿(&amp;M)</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>將音符滑桿匯出為 MIDI(&amp;X)</translation>
    </message>
    <message>
        <source>Re&amp;wind to Start</source>
        <translation>回到開頭(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>錄音(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Forward to End</source>
        <translation>快進到結尾(&amp;F)</translation>
    </message>
    <message>
        <source>Record &amp;Video</source>
        <translation>錄製影片(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Loop Playback</source>
        <translation>迴圈播放(&amp;L)</translation>
    </message>
    <message>
        <source>Repla&amp;y Last Take</source>
        <translation>重放上一次錄音(&amp;Y)</translation>
    </message>
    <message>
        <source>S&amp;ave Profile…</source>
        <translation>儲存設定檔(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Manage Profiles…</source>
        <translation>管理設定檔(&amp;M)…</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>自定義工具列(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>設定(&amp;S)…</translation>
    </message>
    <message>
        <source>Tile &amp;Stacked</source>
        <translation>上下平鋪(&amp;S)</translation>
    </message>
    <message>
        <source>Tile S&amp;ide by Side</source>
        <translation>左右平鋪(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Maximize Current Window</source>
        <translation>最大化目前視窗(&amp;M)</translation>
    </message>
    <message>
        <source>M&amp;ove Tab to Other Pane</source>
        <translation>將分頁移到另一窗格(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Duplicate to Second Window</source>
        <translation>複製到第二個視窗(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close All</source>
        <translation>全部關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Close A&amp;ll but Active</source>
        <translation>關閉活動視窗以外的全部(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>說明主題(&amp;H)</translation>
    </message>
    <message>
        <source>Show &amp;Quickstart Tutorial</source>
        <translation>顯示快速入門教學(&amp;Q)</translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation>選擇窗口布局(&amp;W)</translation>
    </message>
    <message>
        <source>Show &amp;Trackpad Gesture Help</source>
        <translation>顯示觸控板手勢說明(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Open Sample File…</source>
        <translation>開啟範例檔案(&amp;O)…</translation>
    </message>
    <message>
        <source>Send Support &amp;Request…</source>
        <translation>傳送支援請求(&amp;R)…</translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation>技術支援網站(&amp;S)</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>檢查更新(&amp;U)</translation>
    </message>
    <message>
        <source>Snap to Piano Notes</source>
        <translation>吸附到鋼琴音</translation>
    </message>
    <message>
        <source>Snap to Spectral Peaks</source>
        <translation>吸附到頻譜峰值</translation>
    </message>
    <message>
        <source>Piano Sets Active Note Slider</source>
        <translation>鍵盤設定活動音符滑桿</translation>
    </message>
    <message>
        <source>Linear Frequency Scale</source>
        <translation>線性頻率刻度</translation>
    </message>
    <message>
        <source>Log Frequency Scale</source>
        <translation>對數頻率刻度</translation>
    </message>
    <message>
        <source>Vertical Spectrum</source>
        <translation>縱向頻譜</translation>
    </message>
    <message>
        <source>Horizontal Spectrum</source>
        <translation>橫向頻譜</translation>
    </message>
    <message>
        <source>Vertical Spectrogram</source>
        <translation>縱向聲譜圖</translation>
    </message>
    <message>
        <source>Horizontal Spectrogram</source>
        <translation>橫向聲譜圖</translation>
    </message>
    <message>
        <source>Show Note Name</source>
        <translation>顯示音名</translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation>顯示頻率</translation>
    </message>
    <message>
        <source>Use Sharp Accidental</source>
        <translation>使用升號</translation>
    </message>
    <message>
        <source>Draw Transparent</source>
        <translation>透明繪製</translation>
    </message>
    <message>
        <source>Draw Background Lines</source>
        <translation>繪製背景線</translation>
    </message>
    <message>
        <source>Toggle Short-Term View</source>
        <translation>切換短時檢視</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>點</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation>單色區域</translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation>彩色區域</translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation>堆疊顏色</translation>
    </message>
    <message>
        <source>Toggle Cursor and Slider Snapping</source>
        <translation>切換游標和滑桿吸附</translation>
    </message>
    <message>
        <source>Toggle Long-Term View</source>
        <translation>切換長時檢視</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Zoom In Current View</source>
        <translation>放大目前檢視</translation>
    </message>
    <message>
        <source>Zoom Out Current View</source>
        <translation>縮小目前檢視</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>音訊設定</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>分析器設定</translation>
    </message>
    <message>
        <source>Analyzer View Settings</source>
        <translation>分析器檢視設定</translation>
    </message>
    <message>
        <source>Colormap Settings</source>
        <translation>色彩對應表設定</translation>
    </message>
    <message>
        <source>Scale Settings</source>
        <translation>刻度設定</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>滑桿設定</translation>
    </message>
    <message>
        <source>Reinsert Silence</source>
        <translation>重新插入靜音</translation>
    </message>
    <message>
        <source>Center on Reticule</source>
        <translation>以準星為中心</translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation>切換語言</translation>
    </message>
    <message>
        <source>Export Data Keyboard Shortcut</source>
        <translation>匯出資料鍵盤快速鍵</translation>
    </message>
    <message>
        <source>Insert Range Marker</source>
        <translation>插入範圍標記</translation>
    </message>
    <message>
        <source>Marker Search</source>
        <translation>標記搜尋</translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation>編輯目前標記</translation>
    </message>
    <message>
        <source>Edit Marker File Description</source>
        <translation>編輯標記檔案描述</translation>
    </message>
    <message>
        <source>Zoom to Previous Marker</source>
        <translation>縮放到上一個標記</translation>
    </message>
    <message>
        <source>Zoom to Next Marker</source>
        <translation>縮放到下一個標記</translation>
    </message>
    <message>
        <source>Rewind Page</source>
        <translation>後退一頁</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>後退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前進</translation>
    </message>
    <message>
        <source>Forward Page</source>
        <translation>前進一頁</translation>
    </message>
    <message>
        <source>Go to Start of File</source>
        <translation>轉到檔案開頭</translation>
    </message>
    <message>
        <source>Go to End of File</source>
        <translation>轉到檔案結尾</translation>
    </message>
    <message>
        <source>Volume Increase Input</source>
        <translation>增大輸入音量</translation>
    </message>
    <message>
        <source>Volume Decrease Input</source>
        <translation>減小輸入音量</translation>
    </message>
    <message>
        <source>Volume Increase Output</source>
        <translation>增大輸出音量</translation>
    </message>
    <message>
        <source>Volume Decrease Output</source>
        <translation>減小輸出音量</translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation>切換頻譜正規化</translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation>關閉分析器顯示</translation>
    </message>
    <message>
        <source>Show Only Spectrogram</source>
        <translation>僅顯示聲譜圖</translation>
    </message>
    <message>
        <source>Show Only Spectrum</source>
        <translation>僅顯示頻譜</translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation>顯示聲譜圖和頻譜</translation>
    </message>
    <message>
        <source>Play Sound Generator</source>
        <translation>播放聲音產生器</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Record Sound Generator</source>
        <translation>錄製聲音產生器</translation>
    </message>
    <message>
        <source>Add Resonance Path Nodes</source>
        <translation>新增共振路徑節點</translation>
    </message>
    <message>
        <source>Delete Resonance Path Node</source>
        <translation>刪除共振路徑節點</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>重置窗口布局</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>下一個視窗</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>上一個視窗</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>短時頻譜</translation>
    </message>
    <message>
        <source>Smoothed Short-Term Spectrum</source>
        <translation>平滑短時頻譜</translation>
    </message>
    <message>
        <source>Long-Term Average Spectra</source>
        <translation>長時平均頻譜</translation>
    </message>
    <message>
        <source>Smoothed Average Spectra</source>
        <translation>平滑平均頻譜</translation>
    </message>
    <message>
        <source>Fundamental Pitch</source>
        <translation>基頻音高</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>未濾波頻譜</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>產生器共振</translation>
    </message>
    <message>
        <source>Insert New Ruler Here</source>
        <translation>在此插入新尺規</translation>
    </message>
    <message>
        <source>Insert Frequency Filter</source>
        <translation>插入頻率濾波器</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>正規化頻譜</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>諧波標註</translation>
    </message>
    <message>
        <source>Show Text Display</source>
        <translation>顯示文字顯示</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>聲譜圖下方</translation>
    </message>
    <message>
        <source>Hide Short-Term View</source>
        <translation>隱藏短時檢視</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>聲譜圖</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>平均音高</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>頻譜峰值</translation>
    </message>
    <message>
        <source>Hide Long-Term View</source>
        <translation>隱藏長時檢視</translation>
    </message>
    <message>
        <source>Repeat All Octaves</source>
        <translation>重複所有八度</translation>
    </message>
    <message>
        <source>Show Staff Lines and Clef</source>
        <translation>顯示譜線和譜號</translation>
    </message>
    <message>
        <source>Track Current Note</source>
        <translation>跟蹤目前音符</translation>
    </message>
    <message>
        <source>Edit Fundamental Ranges</source>
        <translation>編輯基頻範圍</translation>
    </message>
    <message>
        <source>Hide Staff View</source>
        <translation>隱藏五線譜檢視</translation>
    </message>
    <message>
        <source>Hide Piano</source>
        <translation>隱藏鍵盤</translation>
    </message>
    <message>
        <source>Use Vertical Scale Labels</source>
        <translation>使用縱向刻度標籤</translation>
    </message>
    <message>
        <source>Hide Intensity Scale</source>
        <translation>隱藏強度刻度</translation>
    </message>
    <message>
        <source>Hide Spectrogram Time Scale</source>
        <translation>隱藏聲譜圖時間刻度</translation>
    </message>
    <message>
        <source>Hide Timeline Time Scale</source>
        <translation>隱藏時間軸時間刻度</translation>
    </message>
    <message>
        <source>Hide Secondary Time Scale</source>
        <translation>隱藏輔助時間刻度</translation>
    </message>
    <message>
        <source>Set Frequency</source>
        <translation>設定頻率</translation>
    </message>
    <message>
        <source>&amp;Select Time Range of This Slider</source>
        <translation>選擇此滑桿的時間範圍(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete This Note Slider</source>
        <translation>刪除此音符滑桿(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Lock Label Format</source>
        <translation>鎖定標籤格式(&amp;L)</translation>
    </message>
    <message>
        <source>Delete This Ruler</source>
        <translation>刪除此尺規</translation>
    </message>
    <message>
        <source>Hide Frequency Scale</source>
        <translation>隱藏頻率刻度</translation>
    </message>
    <message>
        <source>Show Generator Resonances</source>
        <translation>顯示產生器共振</translation>
    </message>
    <message>
        <source>Reset Resonances to Default</source>
        <translation>將共振恢復為預設值</translation>
    </message>
    <message>
        <source>Delete All Resonance Path Nodes</source>
        <translation>刪除所有共振路徑節點</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>顯示諧波矩陣</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>顯示諧波母音</translation>
    </message>
    <message>
        <source>Logarithmic Scale</source>
        <translation>對數刻度</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>鎖定縱橫比</translation>
    </message>
    <message>
        <source>Edit Vowel Positions</source>
        <translation>編輯母音位置</translation>
    </message>
    <message>
        <source>Open Vowel Chart Options…</source>
        <translation>開啟母音圖選項…</translation>
    </message>
    <message>
        <source>Hide Vowel Chart</source>
        <translation>隱藏母音圖</translation>
    </message>
    <message>
        <source>Check All Markers</source>
        <translation>勾選所有標記</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>開啟所在資料夾</translation>
    </message>
    <message>
        <source>Delete This Marker</source>
        <translation>刪除此標記</translation>
    </message>
    <message>
        <source>Remove Entries for Missing Files</source>
        <translation>移除缺失檔案的條目</translation>
    </message>
    <message>
        <source>Hide File / Marker List</source>
        <translation>隱藏檔案 / 標記列表</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>對稱佈局 + 線性振幅</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>對稱佈局 + 分貝振幅</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>天際線佈局 + 線性振幅</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>天際線佈局 + 分貝振幅</translation>
    </message>
    <message>
        <source>Reset Amplitude Zoom</source>
        <translation>重置振幅縮放</translation>
    </message>
    <message>
        <source>Hide Amplitude Scale</source>
        <translation>隱藏振幅刻度</translation>
    </message>
    <message>
        <source>Show Stereo Channels as Separate Tracks</source>
        <translation>將立體聲聲道顯示為單獨音軌</translation>
    </message>
    <message>
        <source>This Channel Is Audio</source>
        <translation>此聲道為音訊</translation>
    </message>
    <message>
        <source>This Channel Is EGG</source>
        <translation>此聲道為 EGG</translation>
    </message>
    <message>
        <source>Hide This Track</source>
        <translation>隱藏此音軌</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>調整音軌偏移</translation>
    </message>
    <message>
        <source>Show All Hidden Tracks</source>
        <translation>顯示所有隱藏的音軌</translation>
    </message>
    <message>
        <source>Remove Added Audio Track</source>
        <translation>移除新增的音軌</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>影片膠片條</translation>
    </message>
    <message>
        <source>Hide Waveform</source>
        <translation>隱藏波形</translation>
    </message>
    <message>
        <source>Timeline Amplitude Scale</source>
        <translation>時間軸振幅刻度</translation>
    </message>
    <message>
        <source>Hide Timeline</source>
        <translation>隱藏時間軸</translation>
    </message>
    <message>
        <source>Show Audio</source>
        <translation>顯示音訊</translation>
    </message>
    <message>
        <source>Show Audio Derivative</source>
        <translation>顯示音訊導數</translation>
    </message>
    <message>
        <source>Show EGG</source>
        <translation>顯示 EGG</translation>
    </message>
    <message>
        <source>Show EGG Derivative</source>
        <translation>顯示 EGG 導數</translation>
    </message>
    <message>
        <source>Show EGG Tangent at dEGG Max</source>
        <translation>顯示 dEGG 最大處的 EGG 切線</translation>
    </message>
    <message>
        <source>CQ Method: Use dEGG Peaks</source>
        <translation>CQ 方法：使用 dEGG 峰值</translation>
    </message>
    <message>
        <source>Show Mini Short-Term EGG</source>
        <translation>顯示迷你短時 EGG</translation>
    </message>
    <message>
        <source>Hide Short-Term Audio / EGG</source>
        <translation>隱藏短時音訊 / EGG</translation>
    </message>
    <message>
        <source>Restart Morph Animation</source>
        <translation>重新開始變形動畫</translation>
    </message>
    <message>
        <source>Hide Mini Short-Term EGG</source>
        <translation>隱藏迷你短時 EGG</translation>
    </message>
    <message>
        <source>Show EGG Wavegram</source>
        <translation>顯示 EGG 波形圖</translation>
    </message>
    <message>
        <source>Show dEGG Wavegram</source>
        <translation>顯示 dEGG 波形圖</translation>
    </message>
    <message>
        <source>Show Contact Quotient</source>
        <translation>顯示接觸商</translation>
    </message>
    <message>
        <source>Show Closing / dEGG Max</source>
        <translation>顯示閉合 / dEGG 最大</translation>
    </message>
    <message>
        <source>Show Opening / dEGG Min</source>
        <translation>顯示開放 / dEGG 最小</translation>
    </message>
    <message>
        <source>Hide EGG History</source>
        <translation>隱藏 EGG 歷史</translation>
    </message>
    <message>
        <source>Show Rate</source>
        <translation>顯示速率</translation>
    </message>
    <message>
        <source>Show Extent</source>
        <translation>顯示幅度</translation>
    </message>
    <message>
        <source>Show Individual Cycles</source>
        <translation>顯示各個週期</translation>
    </message>
    <message>
        <source>Hide Vibrato View</source>
        <translation>隱藏顫音檢視</translation>
    </message>
    <message>
        <source>Hide Color Legend</source>
        <translation>隱藏顏色彩對應表例</translation>
    </message>
    <message>
        <source>Hide Spectrogram Markers</source>
        <translation>隱藏聲譜圖示記</translation>
    </message>
    <message>
        <source>Hide Timeline Markers</source>
        <translation>隱藏時間軸標記</translation>
    </message>
    <message>
        <source>Hide Video Filmstrip</source>
        <translation>隱藏影片膠片條</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>實時預覽</translation>
    </message>
    <message>
        <source>Maximize Video</source>
        <translation>最大化影片</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋轉</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋轉</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>映象</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>重置方向</translation>
    </message>
    <message>
        <source>Fit Frame to Video</source>
        <translation>影格適應影片</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>後退一個影格</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>前進一個影格</translation>
    </message>
    <message>
        <source>Skip Backward 10 Seconds</source>
        <translation>後退 10 秒</translation>
    </message>
    <message>
        <source>Skip Forward 10 Seconds</source>
        <translation>前進 10 秒</translation>
    </message>
    <message>
        <source>Video Filmstrips</source>
        <translation>影片膠片條</translation>
    </message>
    <message>
        <source>Hide Video View</source>
        <translation>隱藏影片檢視</translation>
    </message>
    <message>
        <source>Copy Rulers</source>
        <translation>複製尺規</translation>
    </message>
    <message>
        <source>Copy Filters</source>
        <translation>複製濾波器</translation>
    </message>
    <message>
        <source>Copy Sliders</source>
        <translation>複製滑桿</translation>
    </message>
    <message>
        <source>Copy All Frequency Items</source>
        <translation>複製所有頻率項</translation>
    </message>
    <message>
        <source>Copy Markers</source>
        <translation>複製標記</translation>
    </message>
    <message>
        <source>Copy All Overlay Items</source>
        <translation>複製所有疊加項</translation>
    </message>
    <message>
        <source>Copy Audio Only</source>
        <translation>僅複製音訊</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions_macOS</name>
    <message>
        <source>&amp;New</source>
        <translation>新增(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存新檔(&amp;A)…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>全部儲存(&amp;L)</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>匯出音訊(&amp;U)…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>匯出影片(&amp;V)…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>匯出影象(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>將檢視匯出為影片(&amp;E)…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>匯出資料(&amp;D)…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>刪除選取範圍(&amp;D)</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>裁剪到選取範圍</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>全選(&amp;L)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>狀態列(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全螢幕(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>從資料夾結構匯入標記(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>匯出標記(&amp;X)</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>從 MIDI 匯入音符滑桿(&amp;M)</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>將音符滑桿匯出為 MIDI(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>自定義工具列(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>設定(&amp;S)…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>檢查更新(&amp;U)</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>在 Finder 中顯示</translation>
    </message>
</context>
<context>
    <name>MainWindow_StatusTips</name>
    <message>
        <source>Create a new recording.</source>
        <translation>新增錄音。</translation>
    </message>
    <message>
        <source>Open an existing audio file.</source>
        <translation>開啟現有音訊檔案。</translation>
    </message>
    <message>
        <source>Open a media file from a web link.</source>
        <translation>從網頁連結開啟媒體檔案。</translation>
    </message>
    <message>
        <source>Open a saved project.</source>
        <translation>開啟已儲存的專案。</translation>
    </message>
    <message>
        <source>Load a second recording of the same take and align it to this one. Replaces the second track if there already is one.</source>
        <translation>載入同一次錄製的第二段錄音並與此錄音對齊。如果已有第二條音軌，則替換它。</translation>
    </message>
    <message>
        <source>Save the current recording.</source>
        <translation>儲存目前錄音。</translation>
    </message>
    <message>
        <source>Save the current recording with a new name.</source>
        <translation>以新名稱儲存目前錄音。</translation>
    </message>
    <message>
        <source>Save all modified recordings.</source>
        <translation>儲存所有已修改的錄音。</translation>
    </message>
    <message>
        <source>Close the current file.</source>
        <translation>關閉目前檔案。</translation>
    </message>
    <message>
        <source>Export the audio of the recording or the selection to a file.</source>
        <translation>將錄音或選取範圍的音訊匯出到檔案。</translation>
    </message>
    <message>
        <source>Export the video with the edited audio to a file.</source>
        <translation>將帶有編輯後音訊的影片匯出到檔案。</translation>
    </message>
    <message>
        <source>Save the current view as an image file.</source>
        <translation>將目前檢視儲存為影象檔案。</translation>
    </message>
    <message>
        <source>Export the view as a video file.</source>
        <translation>將檢視匯出為影片檔案。</translation>
    </message>
    <message>
        <source>Export selected analysis data to a spreadsheet.</source>
        <translation>將所選分析資料匯出到電子表格。</translation>
    </message>
    <message>
        <source>Show the media files this session uses and where they are stored.</source>
        <translation>顯示此工作階段使用的媒體檔案及其儲存位置。</translation>
    </message>
    <message>
        <source>Exit the application (prompts to save unsaved files).</source>
        <translation>退出應用程式 (會提示儲存未儲存的檔案)。</translation>
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation>復原上一個操作。</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>重做上一個復原的操作。</translation>
    </message>
    <message>
        <source>Cut the selection and copy it to the clipboard.</source>
        <translation>剪下選取範圍並複製到剪貼簿。</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard.</source>
        <translation>將選取範圍複製到剪貼簿。</translation>
    </message>
    <message>
        <source>Insert clipboard contents at the current position.</source>
        <translation>在目前位置插入剪貼簿內容。</translation>
    </message>
    <message>
        <source>Delete the current selection.</source>
        <translation>刪除目前選取範圍。</translation>
    </message>
    <message>
        <source>Delete all content from the recording.</source>
        <translation>刪除錄音中的所有內容。</translation>
    </message>
    <message>
        <source>Keep only the selected portion of the recording.</source>
        <translation>僅保留錄音中的選中部分。</translation>
    </message>
    <message>
        <source>Select the entire recording.</source>
        <translation>選擇整個錄音。</translation>
    </message>
    <message>
        <source>Select the time range currently visible on screen.</source>
        <translation>選擇螢幕上目前可見的時間範圍。</translation>
    </message>
    <message>
        <source>Specify exact start and end times for the selection.</source>
        <translation>指定選取範圍的精確開始和結束時間。</translation>
    </message>
    <message>
        <source>Clear the current selection.</source>
        <translation>清除目前選取範圍。</translation>
    </message>
    <message>
        <source>When checked, dragging sets the selection instead of moving the cursor.</source>
        <translation>勾選後，拖曳將設定選取範圍而不是移動游標。</translation>
    </message>
    <message>
        <source>Adjust volume levels to optimize the dynamic range.</source>
        <translation>調整音量以最佳化動態範圍。</translation>
    </message>
    <message>
        <source>Replace the selected audio with silence.</source>
        <translation>將所選音訊替換為靜音。</translation>
    </message>
    <message>
        <source>Insert a period of silence at the cursor position.</source>
        <translation>在游標位置插入一段靜音。</translation>
    </message>
    <message>
        <source>Gradually increase volume across the selection.</source>
        <translation>在選取範圍內逐漸增大音量。</translation>
    </message>
    <message>
        <source>Gradually decrease volume across the selection.</source>
        <translation>在選取範圍內逐漸減小音量。</translation>
    </message>
    <message>
        <source>Reverse the selected audio content so that it plays backwards.</source>
        <translation>反轉所選音訊內容，使其倒放。</translation>
    </message>
    <message>
        <source>Combine two mono files into a stereo file.</source>
        <translation>將兩個單聲道檔案合併為一個立體聲檔案。</translation>
    </message>
    <message>
        <source>Create separate files for left and right channels.</source>
        <translation>為左右聲道分別建立檔案。</translation>
    </message>
    <message>
        <source>Convert the audio to a different sampling rate, bit depth or channel count, as a new document.</source>
        <translation>將音訊轉換為其他取樣率、位元深度或聲道數，作為新文件。</translation>
    </message>
    <message>
        <source>Open the Sound Generator.</source>
        <translation>開啟聲音產生器。</translation>
    </message>
    <message>
        <source>Increase magnification centered on the cursor position.</source>
        <translation>以游標位置為中心放大。</translation>
    </message>
    <message>
        <source>Decrease magnification centered on the cursor position.</source>
        <translation>以游標位置為中心縮小。</translation>
    </message>
    <message>
        <source>Adjust view to show the entire selection.</source>
        <translation>調整檢視以顯示整個選取範圍。</translation>
    </message>
    <message>
        <source>Zoom out to show the entire recording.</source>
        <translation>縮小以顯示整個錄音。</translation>
    </message>
    <message>
        <source>Show or hide the Timeline.</source>
        <translation>顯示或隱藏時間軸。</translation>
    </message>
    <message>
        <source>Show or hide the Waveform.</source>
        <translation>顯示或隱藏波形。</translation>
    </message>
    <message>
        <source>Show or hide the Video view.</source>
        <translation>顯示或隱藏影片檢視。</translation>
    </message>
    <message>
        <source>Show or hide the Piano.</source>
        <translation>顯示或隱藏鍵盤。</translation>
    </message>
    <message>
        <source>Show or hide the Staff View.</source>
        <translation>顯示或隱藏五線譜檢視。</translation>
    </message>
    <message>
        <source>Show or hide the Status Bar.</source>
        <translation>顯示或隱藏狀態列。</translation>
    </message>
    <message>
        <source>Show or hide the Vibrato view.</source>
        <translation>顯示或隱藏顫音檢視。</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term Audio / EGG view.</source>
        <translation>顯示或隱藏短時音訊 / EGG 檢視。</translation>
    </message>
    <message>
        <source>Show or hide the EGG History.</source>
        <translation>顯示或隱藏 EGG 歷史。</translation>
    </message>
    <message>
        <source>Show or hide the File / Marker List.</source>
        <translation>顯示或隱藏檔案 / 標記列表。</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Decay Graph.</source>
        <translation>顯示或隱藏頻率衰減圖。</translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart.</source>
        <translation>顯示或隱藏母音圖。</translation>
    </message>
    <message>
        <source>Show or hide the Statistics panel.</source>
        <translation>顯示或隱藏統計面板。</translation>
    </message>
    <message>
        <source>Show or hide the Ruler / Filter List.</source>
        <translation>顯示或隱藏尺規 / 濾波器列表。</translation>
    </message>
    <message>
        <source>Show or hide the Practice Panel.</source>
        <translation>顯示或隱藏練習面板。</translation>
    </message>
    <message>
        <source>Show or hide the Sound Generator.</source>
        <translation>顯示或隱藏聲音產生器。</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Scale.</source>
        <translation>顯示或隱藏頻率刻度。</translation>
    </message>
    <message>
        <source>Show or hide the Spectrum Intensity Scale.</source>
        <translation>顯示或隱藏頻譜強度刻度。</translation>
    </message>
    <message>
        <source>Show or hide the Spectrogram Time Scale.</source>
        <translation>顯示或隱藏聲譜圖時間刻度。</translation>
    </message>
    <message>
        <source>Show or hide the Timeline Time Scale.</source>
        <translation>顯示或隱藏時間軸時間刻度。</translation>
    </message>
    <message>
        <source>Show or hide the time scales of the Waveform, the EGG History and the Vibrato view.</source>
        <translation>顯示或隱藏波形、EGG 歷史和顫音檢視的時間刻度。</translation>
    </message>
    <message>
        <source>Show or hide the Color Legend of the Spectrogram.</source>
        <translation>顯示或隱藏聲譜圖的顏色彩對應表例。</translation>
    </message>
    <message>
        <source>Switch full screen on or off.</source>
        <translation>開啟或關閉全螢幕。</translation>
    </message>
    <message>
        <source>Set the distances between the peaks of the traces.</source>
        <translation>設定軌跡峰值之間的間距。</translation>
    </message>
    <message>
        <source>Cut the traces at the current selection.</source>
        <translation>在目前選取範圍處剪下軌跡。</translation>
    </message>
    <message>
        <source>Add a new frequency filter.</source>
        <translation>新增新的頻率濾波器。</translation>
    </message>
    <message>
        <source>Remove all frequency filters.</source>
        <translation>移除所有頻率濾波器。</translation>
    </message>
    <message>
        <source>Enable all frequency filters.</source>
        <translation>啟用所有頻率濾波器。</translation>
    </message>
    <message>
        <source>Disable all frequency filters.</source>
        <translation>禁用所有頻率濾波器。</translation>
    </message>
    <message>
        <source>Preview the effect of the filters in real time during playback.</source>
        <translation>播放時實時預覽濾波器效果。</translation>
    </message>
    <message>
        <source>Apply the filters permanently to the audio.</source>
        <translation>將濾波器永久應用到音訊。</translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else.</source>
        <translation>僅保留濾波範圍內的頻率，其餘全部靜音。</translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else.</source>
        <translation>將濾波範圍內的頻率靜音，保留其餘部分。</translation>
    </message>
    <message>
        <source>Create frequency filters from the average spectrum.</source>
        <translation>從平均頻譜建立頻率濾波器。</translation>
    </message>
    <message>
        <source>Use sharp-edged, rectangular filter shapes.</source>
        <translation>使用邊緣陡峭的矩形濾波器形狀。</translation>
    </message>
    <message>
        <source>Use smooth-edged, formant-like filter shapes.</source>
        <translation>使用邊緣平滑、類似共振峰的濾波器形狀。</translation>
    </message>
    <message>
        <source>Show the frequency response of the current filters on the Spectrum.</source>
        <translation>在頻譜上顯示目前濾波器的頻率響應。</translation>
    </message>
    <message>
        <source>Synchronize the ruler positions across all windows.</source>
        <translation>在所有視窗間同步尺規位置。</translation>
    </message>
    <message>
        <source>Remove all rulers.</source>
        <translation>移除所有尺規。</translation>
    </message>
    <message>
        <source>Add a marker at the current position.</source>
        <translation>在目前位置新增標記。</translation>
    </message>
    <message>
        <source>Add a marker and open it for editing.</source>
        <translation>新增標記並開啟進行編輯。</translation>
    </message>
    <message>
        <source>Add a thumbs-up marker.</source>
        <translation>新增點贊標記。</translation>
    </message>
    <message>
        <source>Add a thumbs-down marker.</source>
        <translation>新增點踩標記。</translation>
    </message>
    <message>
        <source>Use the current selection as the reference for the average spectrum.</source>
        <translation>將目前選取範圍用作平均頻譜的參考。</translation>
    </message>
    <message>
        <source>Reset the reference of the average spectrum.</source>
        <translation>重置平均頻譜的參考。</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>使平均頻譜與目前選取範圍保持同步。</translation>
    </message>
    <message>
        <source>Move to the previous marker.</source>
        <translation>移到上一個標記。</translation>
    </message>
    <message>
        <source>Move to the next marker.</source>
        <translation>移到下一個標記。</translation>
    </message>
    <message>
        <source>Zoom to the current marker.</source>
        <translation>縮放到目前標記。</translation>
    </message>
    <message>
        <source>Show or hide the auto markers created for each recorded segment.</source>
        <translation>顯示或隱藏為每個錄音片段建立的自動標記。</translation>
    </message>
    <message>
        <source>Show or hide the point markers.</source>
        <translation>顯示或隱藏點標記。</translation>
    </message>
    <message>
        <source>Show or hide the range markers.</source>
        <translation>顯示或隱藏範圍標記。</translation>
    </message>
    <message>
        <source>Show the markers of all types.</source>
        <translation>顯示所有型別的標記。</translation>
    </message>
    <message>
        <source>Show the markers on the Spectrogram.</source>
        <translation>在聲譜圖上顯示標記。</translation>
    </message>
    <message>
        <source>Show the markers on the Timeline.</source>
        <translation>在時間軸上顯示標記。</translation>
    </message>
    <message>
        <source>Combine the selected markers into one.</source>
        <translation>將所選標記合併為一個。</translation>
    </message>
    <message>
        <source>Delete the selected markers.</source>
        <translation>刪除所選標記。</translation>
    </message>
    <message>
        <source>Uncheck all markers and remove their overlays from the Spectrum.</source>
        <translation>取消勾選所有標記，並從頻譜中移除其疊加。</translation>
    </message>
    <message>
        <source>Import the media files of a folder and its subfolders.</source>
        <translation>匯入一個資料夾及其子資料夾中的媒體檔案。</translation>
    </message>
    <message>
        <source>Save the markers to a text file.</source>
        <translation>將標記儲存到文字檔案。</translation>
    </message>
    <message>
        <source>Play all selected note sliders and piano keys.</source>
        <translation>播放所有選中的音符滑桿和琴鍵。</translation>
    </message>
    <message>
        <source>Stop playing the selected notes.</source>
        <translation>停止播放所選音符。</translation>
    </message>
    <message>
        <source>Deselect all notes on the Piano and all note sliders.</source>
        <translation>取消選擇鍵盤上的所有音符和所有音符滑桿。</translation>
    </message>
    <message>
        <source>Show or hide the note sliders.</source>
        <translation>顯示或隱藏音符滑桿。</translation>
    </message>
    <message>
        <source>Select all note sliders.</source>
        <translation>選擇所有音符滑桿。</translation>
    </message>
    <message>
        <source>Pin the note sliders to the screen instead of placing them on the Timeline.</source>
        <translation>將音符滑桿固定到螢幕上，而不是放在時間軸上。</translation>
    </message>
    <message>
        <source>Enable the Note Transcription tool.</source>
        <translation>啟用採譜工具。</translation>
    </message>
    <message>
        <source>Create a note slider at the cursor position or across the selection.</source>
        <translation>在游標位置或整個選取範圍建立音符滑桿。</translation>
    </message>
    <message>
        <source>Delete the selected note sliders.</source>
        <translation>刪除所選音符滑桿。</translation>
    </message>
    <message>
        <source>Give the selected note sliders the same width across the selection.</source>
        <translation>使所選音符滑桿在選取範圍內寬度相同。</translation>
    </message>
    <message>
        <source>Sort the selected note sliders by pitch.</source>
        <translation>按音高對所選音符滑桿排序。</translation>
    </message>
    <message>
        <source>Make the lowest undertone the new fundamental.</source>
        <translation>將最低的下泛音設為新的基頻。</translation>
    </message>
    <message>
        <source>Load a saved note slider layout.</source>
        <translation>載入已儲存的音符滑桿佈局。</translation>
    </message>
    <message>
        <source>Save the current note slider layout.</source>
        <translation>儲存目前音符滑桿佈局。</translation>
    </message>
    <message>
        <source>Import the notes of a MIDI file as a note slider layout.</source>
        <translation>將 MIDI 檔案中的音符匯入為音符滑桿佈局。</translation>
    </message>
    <message>
        <source>Export the note slider layout as MIDI notes.</source>
        <translation>將音符滑桿佈局匯出為 MIDI 音符。</translation>
    </message>
    <message>
        <source>Jump to the beginning of the selection or the recording.</source>
        <translation>跳到選取範圍或錄音的開頭。</translation>
    </message>
    <message>
        <source>Start playback of the current recording.</source>
        <translation>開始播放目前錄音。</translation>
    </message>
    <message>
        <source>Stop recording and playback.</source>
        <translation>停止錄音和播放。</translation>
    </message>
    <message>
        <source>Start recording and analyzing.</source>
        <translation>開始錄音和分析。</translation>
    </message>
    <message>
        <source>Jump to the end of the selection or the recording.</source>
        <translation>跳到選取範圍或錄音的結尾。</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>隨音訊一起從攝影機錄製影片。</translation>
    </message>
    <message>
        <source>Repeat the playback of the selection continuously.</source>
        <translation>連續迴圈播放選取範圍。</translation>
    </message>
    <message>
        <source>Replay the last recorded segment.</source>
        <translation>重放最後錄製的片段。</translation>
    </message>
    <message>
        <source>Save the current settings as a named profile.</source>
        <translation>將目前設定儲存為命名的設定檔。</translation>
    </message>
    <message>
        <source>Organize and edit the saved profiles.</source>
        <translation>整理和編輯已儲存的設定檔。</translation>
    </message>
    <message>
        <source>Choose which buttons appear on the toolbars.</source>
        <translation>選擇工具列上顯示哪些按鈕。</translation>
    </message>
    <message>
        <source>Open the Settings.</source>
        <translation>開啟設定。</translation>
    </message>
    <message>
        <source>Arrange windows in horizontal rows.</source>
        <translation>將視窗按橫排排列。</translation>
    </message>
    <message>
        <source>Arrange windows in vertical columns.</source>
        <translation>將視窗按豎列排列。</translation>
    </message>
    <message>
        <source>Maximize the active window.</source>
        <translation>最大化活動視窗。</translation>
    </message>
    <message>
        <source>Move the current tab to the other window pane.</source>
        <translation>將目前分頁移到另一個視窗窗格。</translation>
    </message>
    <message>
        <source>Open the selection in a new window for comparison.</source>
        <translation>在新視窗中開啟選取範圍以便比較。</translation>
    </message>
    <message>
        <source>Close all open files.</source>
        <translation>關閉所有開啟的檔案。</translation>
    </message>
    <message>
        <source>Close all files except the current one.</source>
        <translation>關閉目前檔案以外的所有檔案。</translation>
    </message>
    <message>
        <source>Open the help topics.</source>
        <translation>開啟說明主題。</translation>
    </message>
    <message>
        <source>Show the Quick Start guide.</source>
        <translation>顯示快速入門指南。</translation>
    </message>
    <message>
        <source>Choose between interface layouts.</source>
        <translation>在介面佈局之間選擇。</translation>
    </message>
    <message>
        <source>Show an on-screen guide while pinching or swiping on the trackpad.</source>
        <translation>在觸控板上捏合或輕掃時顯示螢幕指南。</translation>
    </message>
    <message>
        <source>Edit the user interface translation.</source>
        <translation>編輯使用者介面翻譯。</translation>
    </message>
    <message>
        <source>Reload the current language translation.</source>
        <translation>重新載入目前語言的翻譯。</translation>
    </message>
    <message>
        <source>Open an example recording.</source>
        <translation>開啟範例錄音。</translation>
    </message>
    <message>
        <source>Send a support request with diagnostic data.</source>
        <translation>傳送附帶診斷資料的支援請求。</translation>
    </message>
    <message>
        <source>Visit the Technical Support website.</source>
        <translation>造訪技術支援網站。</translation>
    </message>
    <message>
        <source>Check for software updates.</source>
        <translation>檢查軟體更新。</translation>
    </message>
    <message>
        <source>Show the program version and license information.</source>
        <translation>顯示程式版本和許可資訊。</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to tempered notes.</source>
        <translation>將游標和音符滑桿吸附到平均律音符。</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to spectral peaks.</source>
        <translation>將游標和音符滑桿吸附到頻譜峰值。</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>按下琴鍵會設定活動音符滑桿的頻率。</translation>
    </message>
    <message>
        <source>Use a linear frequency scale.</source>
        <translation>使用線性頻率刻度。</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale.</source>
        <translation>使用對數頻率刻度。</translation>
    </message>
    <message>
        <source>Show the Spectrum with a vertical frequency axis.</source>
        <translation>以縱向頻率軸顯示頻譜。</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis.</source>
        <translation>以橫向頻率軸顯示頻譜。</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a vertical frequency axis.</source>
        <translation>以縱向頻率軸顯示聲譜圖。</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a horizontal frequency axis.</source>
        <translation>以橫向頻率軸顯示聲譜圖。</translation>
    </message>
    <message>
        <source>Label the note sliders with their note name.</source>
        <translation>用音名標註音符滑桿。</translation>
    </message>
    <message>
        <source>Label the note sliders with their frequency.</source>
        <translation>用頻率標註音符滑桿。</translation>
    </message>
    <message>
        <source>Use sharp (♯) instead of flat (♭) notation.</source>
        <translation>使用升號 (♯) 而不是降號 (♭) 記譜。</translation>
    </message>
    <message>
        <source>Draw the note sliders transparently.</source>
        <translation>透明繪製音符滑桿。</translation>
    </message>
    <message>
        <source>Draw the lines of the tempered notes in the background.</source>
        <translation>在背景中繪製平均律音符的線。</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term View.</source>
        <translation>顯示或隱藏短時檢視。</translation>
    </message>
    <message>
        <source>Draw the spectrum as points.</source>
        <translation>以點繪製頻譜。</translation>
    </message>
    <message>
        <source>Draw the spectrum as a line.</source>
        <translation>以線繪製頻譜。</translation>
    </message>
    <message>
        <source>Draw the spectrum as a single-colored area.</source>
        <translation>以單色區域繪製頻譜。</translation>
    </message>
    <message>
        <source>Draw the spectrum as a colored area.</source>
        <translation>以彩色區域繪製頻譜。</translation>
    </message>
    <message>
        <source>Draw the spectrum as stacked colors.</source>
        <translation>以堆疊顏色繪製頻譜。</translation>
    </message>
    <message>
        <source>Switch the snapping of the cursor and the note sliders on or off.</source>
        <translation>開啟或關閉游標和音符滑桿的吸附。</translation>
    </message>
    <message>
        <source>Show or hide the Long-Term View.</source>
        <translation>顯示或隱藏長時檢視。</translation>
    </message>
    <message>
        <source>Search the markers and files.</source>
        <translation>搜尋標記和檔案。</translation>
    </message>
    <message>
        <source>Zoom in on the view or scale under the pointer.</source>
        <translation>放大指標下的檢視或刻度。</translation>
    </message>
    <message>
        <source>Zoom out of the view or scale under the pointer.</source>
        <translation>縮小指標下的檢視或刻度。</translation>
    </message>
    <message>
        <source>Open the Audio Settings.</source>
        <translation>開啟音訊設定。</translation>
    </message>
    <message>
        <source>Open the Device Settings.</source>
        <translation>開啟裝置設定。</translation>
    </message>
    <message>
        <source>Open the Analyzer Settings.</source>
        <translation>開啟分析器設定。</translation>
    </message>
    <message>
        <source>Open the Analyzer View Settings.</source>
        <translation>開啟分析器檢視設定。</translation>
    </message>
    <message>
        <source>Open the Colormap Settings.</source>
        <translation>開啟色彩對應表設定。</translation>
    </message>
    <message>
        <source>Open the Scale Settings.</source>
        <translation>開啟刻度設定。</translation>
    </message>
    <message>
        <source>Open the Slider Settings.</source>
        <translation>開啟滑桿設定。</translation>
    </message>
    <message>
        <source>Insert silence of the default length at the cursor position.</source>
        <translation>在游標位置插入預設長度的靜音。</translation>
    </message>
    <message>
        <source>Scroll the view so that the cursor is centered.</source>
        <translation>捲動檢視使游標居中。</translation>
    </message>
    <message>
        <source>Switch between English and the selected language.</source>
        <translation>在英語和所選語言之間切換。</translation>
    </message>
    <message>
        <source>Export the analysis data with the settings of the last data export.</source>
        <translation>使用上次資料匯出的設定匯出分析資料。</translation>
    </message>
    <message>
        <source>Add a range marker for the current selection.</source>
        <translation>為目前選取範圍新增範圍標記。</translation>
    </message>
    <message>
        <source>Edit the text of the current marker.</source>
        <translation>編輯目前標記的文字。</translation>
    </message>
    <message>
        <source>Edit the File Description of the recording.</source>
        <translation>編輯錄音的檔案描述。</translation>
    </message>
    <message>
        <source>Zoom to the previous marker.</source>
        <translation>縮放到上一個標記。</translation>
    </message>
    <message>
        <source>Zoom to the next marker.</source>
        <translation>縮放到下一個標記。</translation>
    </message>
    <message>
        <source>Move one screen backward.</source>
        <translation>後退一屏。</translation>
    </message>
    <message>
        <source>Move the cursor backward.</source>
        <translation>向後移動游標。</translation>
    </message>
    <message>
        <source>Move the cursor forward.</source>
        <translation>向前移動游標。</translation>
    </message>
    <message>
        <source>Move one screen forward.</source>
        <translation>前進一屏。</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording.</source>
        <translation>將游標移到錄音開頭。</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording.</source>
        <translation>將游標移到錄音結尾。</translation>
    </message>
    <message>
        <source>Increase the input volume.</source>
        <translation>增大輸入音量。</translation>
    </message>
    <message>
        <source>Decrease the input volume.</source>
        <translation>減小輸入音量。</translation>
    </message>
    <message>
        <source>Increase the output volume.</source>
        <translation>增大輸出音量。</translation>
    </message>
    <message>
        <source>Decrease the output volume.</source>
        <translation>減小輸出音量。</translation>
    </message>
    <message>
        <source>Scale the Spectrum so that its loudest point reaches the top.</source>
        <translation>縮放頻譜，使其最響點到達頂部。</translation>
    </message>
    <message>
        <source>Hide the Spectrogram and the Spectrum.</source>
        <translation>隱藏聲譜圖和頻譜。</translation>
    </message>
    <message>
        <source>Show only the Spectrogram.</source>
        <translation>僅顯示聲譜圖。</translation>
    </message>
    <message>
        <source>Show only the Spectrum.</source>
        <translation>僅顯示頻譜。</translation>
    </message>
    <message>
        <source>Show the Spectrogram and the Spectrum side by side.</source>
        <translation>並排顯示聲譜圖和頻譜。</translation>
    </message>
    <message>
        <source>Load this settings profile.</source>
        <translation>載入此設定設定檔。</translation>
    </message>
    <message>
        <source>Play the Sound Generator.</source>
        <translation>播放聲音產生器。</translation>
    </message>
    <message>
        <source>Stop the Sound Generator.</source>
        <translation>停止聲音產生器。</translation>
    </message>
    <message>
        <source>Record the output of the Sound Generator, including the Piano, the note sliders and the Vowel Chart.</source>
        <translation>錄製聲音產生器的輸出，包括鍵盤、音符滑桿和母音圖。</translation>
    </message>
    <message>
        <source>Add nodes to the resonance path.</source>
        <translation>向共振路徑新增節點。</translation>
    </message>
    <message>
        <source>Delete the selected node of the resonance path.</source>
        <translation>刪除共振路徑中所選的節點。</translation>
    </message>
    <message>
        <source>Restore the default window layout.</source>
        <translation>恢復預設窗口布局。</translation>
    </message>
    <message>
        <source>Switch to the next window.</source>
        <translation>切換到下一個視窗。</translation>
    </message>
    <message>
        <source>Switch to the previous window.</source>
        <translation>切換到上一個視窗。</translation>
    </message>
    <message>
        <source>Show the spectrum at the cursor position.</source>
        <translation>顯示游標位置的頻譜。</translation>
    </message>
    <message>
        <source>Show a smoothed version of the spectrum at the cursor position.</source>
        <translation>顯示游標位置頻譜的平滑版本。</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>顯示選取範圍和已勾選標記的平均頻譜。</translation>
    </message>
    <message>
        <source>Show smoothed versions of the average spectra.</source>
        <translation>顯示平均頻譜的平滑版本。</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the Spectrum.</source>
        <translation>在頻譜上顯示基頻音高。</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>在濾波後的頻譜後面顯示未濾波的頻譜。</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>在頻譜上顯示聲音產生器的共振曲線。</translation>
    </message>
    <message>
        <source>Insert a frequency ruler at this position.</source>
        <translation>在此位置插入頻率尺規。</translation>
    </message>
    <message>
        <source>Insert a frequency filter at this position.</source>
        <translation>在此位置插入頻率濾波器。</translation>
    </message>
    <message>
        <source>Label the harmonics in the Spectrum.</source>
        <translation>在頻譜中標註諧波。</translation>
    </message>
    <message>
        <source>Show the numerical values at the cursor position.</source>
        <translation>顯示游標位置的數值。</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>在頻譜旁顯示鍵盤。</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>在頻譜旁顯示五線譜檢視。</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis below the Spectrogram instead of next to it.</source>
        <translation>以橫向頻率軸在聲譜圖下方而非旁邊顯示頻譜。</translation>
    </message>
    <message>
        <source>Hide the Short-Term View.</source>
        <translation>隱藏短時檢視。</translation>
    </message>
    <message>
        <source>Show the Spectrogram.</source>
        <translation>顯示聲譜圖。</translation>
    </message>
    <message>
        <source>Show the detected fundamental frequency on the Spectrogram.</source>
        <translation>在聲譜圖上顯示偵測到的基頻。</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>顯示平均基頻隨時間的變化。</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>在聲譜圖上顯示頻譜峰值。</translation>
    </message>
    <message>
        <source>Show the resonances of the Sound Generator on the Spectrogram.</source>
        <translation>在聲譜圖上顯示聲音產生器的共振。</translation>
    </message>
    <message>
        <source>Hide the Long-Term View.</source>
        <translation>隱藏長時檢視。</translation>
    </message>
    <message>
        <source>Show the note ranges in all octaves.</source>
        <translation>在所有八度中顯示音域。</translation>
    </message>
    <message>
        <source>Show the staff lines and the clef.</source>
        <translation>顯示譜線和譜號。</translation>
    </message>
    <message>
        <source>Highlight the note of the detected fundamental pitch.</source>
        <translation>突出顯示偵測到的基頻音高所在的音符。</translation>
    </message>
    <message>
        <source>Edit the fundamental frequency ranges.</source>
        <translation>編輯基頻範圍。</translation>
    </message>
    <message>
        <source>Hide the Staff View.</source>
        <translation>隱藏五線譜檢視。</translation>
    </message>
    <message>
        <source>Hide the Piano.</source>
        <translation>隱藏鍵盤。</translation>
    </message>
    <message>
        <source>Rotate the scale labels vertically.</source>
        <translation>將刻度標籤縱向旋轉。</translation>
    </message>
    <message>
        <source>Hide the Spectrum Intensity Scale.</source>
        <translation>隱藏頻譜強度刻度。</translation>
    </message>
    <message>
        <source>Hide the Spectrogram Time Scale.</source>
        <translation>隱藏聲譜圖時間刻度。</translation>
    </message>
    <message>
        <source>Hide the Timeline Time Scale.</source>
        <translation>隱藏時間軸時間刻度。</translation>
    </message>
    <message>
        <source>Hide the secondary time scales.</source>
        <translation>隱藏輔助時間刻度。</translation>
    </message>
    <message>
        <source>Set the frequency of this note slider.</source>
        <translation>設定此音符滑桿的頻率。</translation>
    </message>
    <message>
        <source>Select the time range of this note slider.</source>
        <translation>選擇此音符滑桿的時間範圍。</translation>
    </message>
    <message>
        <source>Delete this note slider.</source>
        <translation>刪除此音符滑桿。</translation>
    </message>
    <message>
        <source>Keep the current label format for this note slider.</source>
        <translation>保持此音符滑桿目前的標籤格式。</translation>
    </message>
    <message>
        <source>Delete this ruler.</source>
        <translation>刪除此尺規。</translation>
    </message>
    <message>
        <source>Hide the Frequency Scale.</source>
        <translation>隱藏頻率刻度。</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator.</source>
        <translation>顯示聲音產生器的共振曲線。</translation>
    </message>
    <message>
        <source>Reset the resonances to their defaults.</source>
        <translation>將共振恢復為預設值。</translation>
    </message>
    <message>
        <source>Delete all nodes of the resonance path.</source>
        <translation>刪除共振路徑的所有節點。</translation>
    </message>
    <message>
        <source>Show or hide the harmonic matrix.</source>
        <translation>顯示或隱藏諧波矩陣。</translation>
    </message>
    <message>
        <source>Show or hide the harmonic vowels.</source>
        <translation>顯示或隱藏諧波母音。</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale in the Vowel Chart.</source>
        <translation>在母音圖中使用對數頻率刻度。</translation>
    </message>
    <message>
        <source>Keep the aspect ratio of the Vowel Chart when the window is resized.</source>
        <translation>調整視窗大小時保持母音圖的縱橫比。</translation>
    </message>
    <message>
        <source>Reset the zoom of the Vowel Chart.</source>
        <translation>重置母音圖的縮放。</translation>
    </message>
    <message>
        <source>Edit the positions of the vowels in the chart.</source>
        <translation>編輯圖中母音的位置。</translation>
    </message>
    <message>
        <source>Edit the frequency ranges and the other settings of the Vowel Chart.</source>
        <translation>編輯母音圖的頻率範圍及其他設定。</translation>
    </message>
    <message>
        <source>Hide the Vowel Chart.</source>
        <translation>隱藏母音圖。</translation>
    </message>
    <message>
        <source>Check all markers for comparison.</source>
        <translation>勾選所有標記以便比較。</translation>
    </message>
    <message>
        <source>Open the folder that contains this file.</source>
        <translation>開啟包含此檔案的資料夾。</translation>
    </message>
    <message>
        <source>Delete this marker.</source>
        <translation>刪除此標記。</translation>
    </message>
    <message>
        <source>Remove the list entries whose files no longer exist.</source>
        <translation>移除檔案已不存在的列表條目。</translation>
    </message>
    <message>
        <source>Hide the File / Marker List.</source>
        <translation>隱藏檔案 / 標記列表。</translation>
    </message>
    <message>
        <source>Insert an amplitude ruler at this position.</source>
        <translation>在此位置插入振幅尺規。</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a linear amplitude scale.</source>
        <translation>以線性振幅刻度對稱繪製波形。</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a decibel amplitude scale.</source>
        <translation>以分貝振幅刻度對稱繪製波形。</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a linear amplitude scale.</source>
        <translation>以線性振幅刻度按天際線方式繪製波形。</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a decibel amplitude scale.</source>
        <translation>以分貝振幅刻度按天際線方式繪製波形。</translation>
    </message>
    <message>
        <source>Reset the amplitude zoom.</source>
        <translation>重置振幅縮放。</translation>
    </message>
    <message>
        <source>Hide the Amplitude Scale.</source>
        <translation>隱藏振幅刻度。</translation>
    </message>
    <message>
        <source>Show the left and the right channel as separate tracks.</source>
        <translation>將左右聲道顯示為單獨的音軌。</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the audio signal. Saved with the file.</source>
        <translation>將此通道的聲道標記為音訊訊號。隨檔案儲存。</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the EGG signal. Saved with the file.</source>
        <translation>將此通道的聲道標記為 EGG 訊號。隨檔案儲存。</translation>
    </message>
    <message>
        <source>Hide this track.</source>
        <translation>隱藏此音軌。</translation>
    </message>
    <message>
        <source>Move the tracks against each other in time.</source>
        <translation>在時間上相對移動音軌。</translation>
    </message>
    <message>
        <source>Show all hidden tracks.</source>
        <translation>顯示所有隱藏的音軌。</translation>
    </message>
    <message>
        <source>Remove the added audio track from the session.</source>
        <translation>從工作階段中移除新增的音軌。</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform.</source>
        <translation>在波形下方以小圖顯示影片影格。</translation>
    </message>
    <message>
        <source>Hide the Waveform.</source>
        <translation>隱藏波形。</translation>
    </message>
    <message>
        <source>Show or hide the amplitude scale of the Timeline.</source>
        <translation>顯示或隱藏時間軸的振幅刻度。</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Timeline.</source>
        <translation>在時間軸下方以小圖顯示影片影格。</translation>
    </message>
    <message>
        <source>Hide the Timeline.</source>
        <translation>隱藏時間軸。</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>顯示音訊波形。</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>顯示音訊波形的導數。</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>顯示 EGG 訊號。</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>顯示 EGG 訊號的導數 (dEGG)。</translation>
    </message>
    <message>
        <source>Show the tangent to the EGG signal at the dEGG maximum.</source>
        <translation>顯示 dEGG 最大處 EGG 訊號的切線。</translation>
    </message>
    <message>
        <source>Calculate the Contact Quotient from the dEGG peaks.</source>
        <translation>根據 dEGG 峰值計算接觸商。</translation>
    </message>
    <message>
        <source>Show or hide the Mini Short-Term EGG.</source>
        <translation>顯示或隱藏迷你短時 EGG。</translation>
    </message>
    <message>
        <source>Hide the Short-Term Audio / EGG view.</source>
        <translation>隱藏短時音訊 / EGG 檢視。</translation>
    </message>
    <message>
        <source>Restart the morph animation.</source>
        <translation>重新開始變形動畫。</translation>
    </message>
    <message>
        <source>Hide the Mini Short-Term EGG.</source>
        <translation>隱藏迷你短時 EGG。</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>以波形圖顯示 EGG 訊號。</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>以波形圖顯示 dEGG 訊號。</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>顯示接觸商隨時間的變化。</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>顯示閉合速度峰值隨時間的變化。</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>顯示開放速度峰值隨時間的變化。</translation>
    </message>
    <message>
        <source>Hide the EGG History.</source>
        <translation>隱藏 EGG 歷史。</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>顯示顫音速率。</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>顯示顫音幅度。</translation>
    </message>
    <message>
        <source>Show the individual vibrato cycles.</source>
        <translation>顯示各個顫音週期。</translation>
    </message>
    <message>
        <source>Hide the Vibrato view.</source>
        <translation>隱藏顫音檢視。</translation>
    </message>
    <message>
        <source>Hide the Color Legend.</source>
        <translation>隱藏顏色彩對應表例。</translation>
    </message>
    <message>
        <source>Hide the markers on the Spectrogram.</source>
        <translation>隱藏聲譜圖上的標記。</translation>
    </message>
    <message>
        <source>Hide the markers on the Timeline.</source>
        <translation>隱藏時間軸上的標記。</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Waveform.</source>
        <translation>隱藏波形下方的影片膠片條。</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Timeline.</source>
        <translation>隱藏時間軸下方的影片膠片條。</translation>
    </message>
    <message>
        <source>Show the live camera picture in the Video view without recording.</source>
        <translation>在影片檢視中顯示攝影機實時畫面，不錄製。</translation>
    </message>
    <message>
        <source>Show the video on its own, filling the whole analysis area.</source>
        <translation>單獨顯示影片，填滿整個分析區域。</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees counterclockwise.</source>
        <translation>將影片逆時針旋轉 90 度。</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees clockwise.</source>
        <translation>將影片順時針旋轉 90 度。</translation>
    </message>
    <message>
        <source>Flip the video horizontally, like a mirror. The recorded file is not changed.</source>
        <translation>像鏡子一樣水平翻轉影片。錄製的檔案不會改變。</translation>
    </message>
    <message>
        <source>Undo the rotation and mirroring of the video.</source>
        <translation>復原影片的旋轉和映象。</translation>
    </message>
    <message>
        <source>Reset the zoom of the video.</source>
        <translation>重置影片的縮放。</translation>
    </message>
    <message>
        <source>Resize the frame to the size of the video.</source>
        <translation>將影格的大小調整為影片的大小。</translation>
    </message>
    <message>
        <source>Step one frame backward.</source>
        <translation>後退一個影格。</translation>
    </message>
    <message>
        <source>Step one frame forward.</source>
        <translation>前進一個影格。</translation>
    </message>
    <message>
        <source>Skip 10 seconds backward.</source>
        <translation>後退 10 秒。</translation>
    </message>
    <message>
        <source>Skip 10 seconds forward.</source>
        <translation>前進 10 秒。</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform and the Timeline.</source>
        <translation>在波形和時間軸下方以小圖顯示影片影格。</translation>
    </message>
    <message>
        <source>Hide the Video view.</source>
        <translation>隱藏影片檢視。</translation>
    </message>
    <message>
        <source>Copy the rulers to the clipboard.</source>
        <translation>將尺規複製到剪貼簿。</translation>
    </message>
    <message>
        <source>Copy the frequency filters to the clipboard.</source>
        <translation>將頻率濾波器複製到剪貼簿。</translation>
    </message>
    <message>
        <source>Copy the note sliders to the clipboard.</source>
        <translation>將音符滑桿複製到剪貼簿。</translation>
    </message>
    <message>
        <source>Copy all rulers, frequency filters and note sliders to the clipboard.</source>
        <translation>將所有尺規、頻率濾波器和音符滑桿複製到剪貼簿。</translation>
    </message>
    <message>
        <source>Copy the markers to the clipboard.</source>
        <translation>將標記複製到剪貼簿。</translation>
    </message>
    <message>
        <source>Copy all overlay items to the clipboard.</source>
        <translation>將所有疊加項複製到剪貼簿。</translation>
    </message>
    <message>
        <source>Copy only the audio of the selection, without markers, sliders or video.</source>
        <translation>僅複製選取範圍的音訊，不含標記、滑桿或影片。</translation>
    </message>
</context>
<context>
    <name>MarkerDbCleanupDialog</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Entries for files that no longer exist on disk</source>
        <translation>磁碟上已不存在的檔案的條目</translation>
    </message>
    <message>
        <source>Entries not opened in over</source>
        <translation>超過此時長未開啟的條目</translation>
    </message>
    <message>
        <source>Keep entries that have markers or notes</source>
        <translation>保留帶有標記或備註的條目</translation>
    </message>
    <message>
        <source>Clean Up Marker History</source>
        <translation>清理標記歷史</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 天</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 個月</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>2 years</source>
        <translation>2 年</translation>
    </message>
    <message>
        <source>3 years</source>
        <translation>3 年</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>The marker history holds &lt;b&gt;%1&lt;/b&gt; files (%2 with markers or notes) and uses &lt;b&gt;%3&lt;/b&gt; on disk.</source>
        <translation>標記歷史包含 &lt;b&gt;%1&lt;/b&gt; 個檔案 (%2 個帶有標記或備註)，佔用磁碟 &lt;b&gt;%3&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Choose what to remove, then click &lt;b&gt;Calculate&lt;/b&gt;.</source>
        <translation>選擇要移除的內容，然後點選&lt;b&gt;計算&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>No entries match, so there is nothing to remove.</source>
        <translation>沒有匹配的條目，因此無需移除。</translation>
    </message>
    <message>
        <source>Will remove &lt;b&gt;%1&lt;/b&gt; of %2 entries.</source>
        <translation>將移除 %2 個條目中的 &lt;b&gt;%1&lt;/b&gt; 個。</translation>
    </message>
    <message>
        <source>Remove %1 entries from the marker history?

Their markers and notes will be permanently deleted. This cannot be undone.</source>
        <translation>從標記歷史中移除 %1 個條目嗎？

它們的標記和備註將被永久刪除。此操作無法復原。</translation>
    </message>
    <message>
        <source>Removed %1 entries.</source>
        <translation>已移除 %1 個條目。</translation>
    </message>
    <message>
        <source>Freed %1.</source>
        <translation>已釋放 %1。</translation>
    </message>
</context>
<context>
    <name>MidiInstrumentCombo</name>
    <message>
        <source>Piano</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>原聲大鋼琴</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>明亮原聲鋼琴</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>電大鋼琴</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>酒吧鋼琴</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>電鋼琴 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>電鋼琴 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>撥絃古鋼琴</translation>
    </message>
    <message>
        <source>Clavi</source>
        <translation>擊弦古鋼琴</translation>
    </message>
    <message>
        <source>Chromatic Percussion</source>
        <translation>半音階打擊樂器</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>鋼片琴</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>鐘琴</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>八音盒</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>顫音琴</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>馬林巴</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>木琴</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>管鍾</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>揚琴</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>風琴</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>拉桿風琴</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>打擊風琴</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>搖滾風琴</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>教堂管風琴</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>簧風琴</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>手風琴</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>口琴</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>探戈手風琴</translation>
    </message>
    <message>
        <source>Guitars</source>
        <translation>吉他</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>原聲吉他 (尼龍弦)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>原聲吉他 (鋼弦)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>電吉他 (爵士)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>電吉他 (清音)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>電吉他 (悶音)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>過載吉他</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>失真吉他</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>吉他泛音</translation>
    </message>
    <message>
        <source>Basses</source>
        <translation>貝斯</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>原聲貝斯</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>電貝斯 (指彈)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>電貝斯 (撥片)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>無品貝斯</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>擊勾貝斯 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>擊勾貝斯 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>合成貝斯 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>合成貝斯 2</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>絃樂</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>小提琴</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>中提琴</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>大提琴</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>低音提琴</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>顫弓弦樂</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>撥奏絃樂</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>豎琴</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>定音鼓</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>合奏</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>絃樂合奏 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>絃樂合奏 2</translation>
    </message>
    <message>
        <source>SynthStrings 1</source>
        <translation>合成絃樂 1</translation>
    </message>
    <message>
        <source>SynthStrings 2</source>
        <translation>合成絃樂 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>合唱「啊」</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>人聲「嗚」</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>合成人聲</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>管絃樂齊奏</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>銅管</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>小號</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>長號</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>大號</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>弱音小號</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>圓號</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>銅管組</translation>
    </message>
    <message>
        <source>SynthBrass 1</source>
        <translation>合成銅管 1</translation>
    </message>
    <message>
        <source>SynthBrass 2</source>
        <translation>合成銅管 2</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>簧管</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>高音薩克斯</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>中音薩克斯</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>次中音薩克斯</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>上低音薩克斯</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>雙簧管</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>英國管</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>大管</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>單簧管</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>吹管</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>短笛</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>長笛</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>豎笛</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>排簫</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>吹瓶</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>尺八</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>口哨</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>陶笛</translation>
    </message>
    <message>
        <source>Synth Lead</source>
        <translation>合成主音</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>主音 1 (方波)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>主音 2 (鋸齒波)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>主音 3 (汽笛風琴)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>主音 4 (吹管)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>主音 5 (沙朗)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>主音 6 (人聲)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>主音 7 (五度)</translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation>主音 8 (低音 + 主音)</translation>
    </message>
    <message>
        <source>Synth Pad</source>
        <translation>合成鋪底</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>鋪底 1 (新世紀)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>鋪底 2 (溫暖)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>鋪底 3 (複音合成)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>鋪底 4 (合唱)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>鋪底 5 (弓弦)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>鋪底 6 (金屬)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>鋪底 7 (光環)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>鋪底 8 (掃掠)</translation>
    </message>
    <message>
        <source>Synth Effects</source>
        <translation>合成效果</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>效果 1 (雨聲)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>效果 2 (音軌)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>效果 3 (水晶)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>效果 4 (大氣)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>效果 5 (明亮)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>效果 6 (鬼怪)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>效果 7 (回聲)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>效果 8 (科幻)</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>民族樂器</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>西塔琴</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>班卓琴</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>三味線</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>日本箏</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>卡林巴</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>風笛</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>民間提琴</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>嗩吶</translation>
    </message>
    <message>
        <source>Percussive</source>
        <translation>打擊樂</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>叮噹鈴</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>阿哥哥鈴</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>鋼鼓</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>木魚</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>太鼓</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>旋律嗵鼓</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>合成鼓</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>反向鑔</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>吉他品絲噪聲</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>呼吸聲</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>海浪</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>鳥鳴</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>電話鈴</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>直升機</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>掌聲</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>槍聲</translation>
    </message>
</context>
<context>
    <name>MobileWindowFrame</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsDialog</name>
    <message>
        <source>Command</source>
        <translation>指令</translation>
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
        <translation>拖曳設定選取範圍。取消勾選：拖曳移動游標，按住 %1 進行選擇。</translation>
    </message>
    <message>
        <source>Show the crosshair on every view under the mouse. Unchecked: only on the Short-Term View and the scales.</source>
        <translation>在滑鼠下的每個檢視上顯示十字準線。取消勾選：僅在短時檢視和刻度上顯示。</translation>
    </message>
    <message>
        <source>Show a vertical line through the cursor&apos;s time position when the crosshair is visible.</source>
        <translation>顯示十字準線時，在游標的時間位置顯示一條豎線。</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s frequency when the crosshair is visible.</source>
        <translation>顯示十字準線時，在游標的頻率處顯示一條橫線。</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s intensity value on intensity axes such as the spectrum.</source>
        <translation>在頻譜等強度軸上，在游標的強度值處顯示一條橫線。</translation>
    </message>
    <message>
        <source>Mark the time range of the spectrum and pitch windows around the time cursor.</source>
        <translation>在時間游標周圍標出頻譜和音高窗的時間範圍。</translation>
    </message>
    <message>
        <source>Show the spectrum at the mouse position while hovering over the spectrogram.</source>
        <translation>在聲譜圖上懸停時顯示滑鼠位置的頻譜。</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>使平均頻譜與目前選取範圍保持同步。</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>指標與選擇</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>指標模式</translation>
    </message>
    <message>
        <source>Drag selects</source>
        <translation>拖曳即選擇</translation>
    </message>
    <message>
        <source>Always show crosshair</source>
        <translation>始終顯示十字準線</translation>
    </message>
    <message>
        <source>(show cursor crosshair when pointing)</source>
        <translation>(指向時顯示游標十字準線)</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>時間游標線</translation>
    </message>
    <message>
        <source>Frequency Cursor Line</source>
        <translation>頻率游標線</translation>
    </message>
    <message>
        <source>Intensity Cursor Line</source>
        <translation>強度游標線</translation>
    </message>
    <message>
        <source>Time range on crosshair</source>
        <translation>十字準線上的時間範圍</translation>
    </message>
    <message>
        <source>Enable Hover Spectrum</source>
        <translation>啟用懸停頻譜</translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation>(顯示滑鼠位置的頻譜)</translation>
    </message>
    <message>
        <source>Long Term Average Spectrum</source>
        <translation>長時平均頻譜</translation>
    </message>
    <message>
        <source>Sync Average Spectrum with Selection</source>
        <translation>平均頻譜與選取範圍同步</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>鍵盤修飾鍵</translation>
    </message>
    <message>
        <source>Click + drag</source>
        <translation>點選 + 拖曳</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>滾輪</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(無修飾鍵)</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>縮放主軸</translation>
    </message>
    <message>
        <source>Zoom Timeline</source>
        <translation>縮放時間軸</translation>
    </message>
    <message>
        <source>Slow pointer for more precision</source>
        <translation>減慢指標以提高精度</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>捲動</translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation>反轉吸附</translation>
    </message>
    <message>
        <source>Zoom frequency axis</source>
        <translation>縮放頻率軸</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>瞭解更多</translation>
    </message>
    <message>
        <source>(when off, hold %1 to select)</source>
        <translation>(關閉時，按住 %1 進行選擇)</translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation>設定選取範圍</translation>
    </message>
    <message>
        <source>Set playback position</source>
        <translation>設定播放位置</translation>
    </message>
    <message>
        <source>Set selection (always)</source>
        <translation>設定選取範圍 (始終)</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsParent</name>
    <message>
        <source>Navigation</source>
        <translation>導覽</translation>
    </message>
    <message>
        <source>Navigation Settings</source>
        <translation>導覽設定</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>指標與選擇</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>觸控板</translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>Check for New Version</source>
        <translation>檢查新版本</translation>
    </message>
    <message>
        <source>Checking if a new version is available,&lt;br/&gt;please wait…</source>
        <translation>正在檢查是否有新版本，&lt;br/&gt;請稍候…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation>你已經在使用最新版本 (%1)。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Visit %1 to check for a new version manually.</source>
        <translation>請造訪 %1 手動檢查新版本。</translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation>檢查新版本時出現問題。
請檢查網路連線後重試。</translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation>正在將時間範圍 %1 至 %2 正規化。</translation>
    </message>
    <message>
        <source>(loudest)</source>
        <translation>(最響)</translation>
    </message>
    <message>
        <source>(quietest)</source>
        <translation>(最輕)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>正規化</translation>
    </message>
    <message>
        <source>Normalizing time range</source>
        <translation>正在正規化時間範圍</translation>
    </message>
    <message>
        <source>Current Maximum:</source>
        <translation>目前最大值：</translation>
    </message>
    <message>
        <source>Normalize Maximum Amplitude To:</source>
        <translation>將最大振幅正規化為：</translation>
    </message>
    <message>
        <source>Normalize stereo channels independently</source>
        <translation>分別正規化立體聲聲道</translation>
    </message>
    <message>
        <source>Left: %1 dB, Right: %2 dB</source>
        <translation>左：%1 dB，右：%2 dB</translation>
    </message>
    <message>
        <source>The EGG channel is always normalized on its own.</source>
        <translation>EGG 聲道始終單獨正規化。</translation>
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
        <translation>音分</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>steps/s</source>
        <translation>步/秒</translation>
    </message>
</context>
<context>
    <name>OSXHelpButton</name>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>開啟此對話方塊的線上手冊。</translation>
    </message>
</context>
<context>
    <name>OpenVideolinkDialog</name>
    <message>
        <source>Paste the link of a web page with audio or video.</source>
        <translation>貼上包含音訊或影片的網頁連結。</translation>
    </message>
    <message>
        <source>Checking URL…</source>
        <translation>正在檢查 URL…</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>時長：</translation>
    </message>
    <message>
        <source>Could not open URL</source>
        <translation>無法開啟 URL</translation>
    </message>
    <message>
        <source>Sign in to this website in Firefox or Safari, then paste the link again.</source>
        <translation>請在 Firefox 或 Safari 中登入此網站，然後再次貼上連結。</translation>
    </message>
    <message>
        <source>This website requires you to sign in.

Sign in to it in Firefox or Safari, then try again.</source>
        <translation>此網站要求登入。

請在 Firefox 或 Safari 中登入後重試。</translation>
    </message>
    <message>
        <source>The website refused the request. Try again, or sign in to it in Firefox or Safari.</source>
        <translation>網站拒絕了請求。請重試，或在 Firefox 或 Safari 中登入該網站。</translation>
    </message>
    <message>
        <source>The website refused to hand over the media.

Try the same link again. If it keeps failing, sign in to the website in Firefox or Safari, then paste the link again.</source>
        <translation>網站拒絕提供媒體。

請再次嘗試同一連結。如果仍然失敗，請在 Firefox 或 Safari 中登入該網站，然後再次貼上連結。</translation>
    </message>
    <message>
        <source>The website could not be reached. Please check your internet connection.</source>
        <translation>無法連線至網站。請檢查網路連線。</translation>
    </message>
    <message>
        <source>The website could not be reached.

Please check that your computer is connected to the internet, then try again.</source>
        <translation>無法連線至網站。

請檢查電腦是否已連線到網際網路，然後重試。</translation>
    </message>
    <message>
        <source>This video is not available in your country.</source>
        <translation>此影片在你所在的國家/地區無法使用。</translation>
    </message>
    <message>
        <source>The provider does not make this video available in your country.</source>
        <translation>提供者未在你所在的國家/地區提供此影片。</translation>
    </message>
    <message>
        <source>This video is unavailable. It may be private, removed, or restricted.</source>
        <translation>此影片無法使用。它可能是私密的、已被刪除或受到限制。</translation>
    </message>
    <message>
        <source>This video is unavailable.

It may be private, it may have been removed, or it may be restricted to certain viewers.</source>
        <translation>此影片無法使用。

它可能是私密的、可能已被刪除，或僅限特定觀眾觀看。</translation>
    </message>
    <message>
        <source>The selected format is no longer offered. Please paste the link again.</source>
        <translation>所選格式已不再提供。請再次貼上連結。</translation>
    </message>
    <message>
        <source>The selected format is no longer offered by the website.

Please paste the link again to reload the list of available formats.</source>
        <translation>網站已不再提供所選格式。

請再次貼上連結以重新載入可用格式列表。</translation>
    </message>
    <message>
        <source>This website could not be read. Please try again later.</source>
        <translation>無法讀取此網站。請稍後重試。</translation>
    </message>
    <message>
        <source>This website uses a protection that could not be handled.

This usually resolves itself within a few days, when the download component is updated. Details were written to the log file.</source>
        <translation>此網站使用了無法處理的保護措施。

通常在幾天內下載元件更新後即可解決。詳情已寫入記錄檔案。</translation>
    </message>
    <message>
        <source>This link is not supported.</source>
        <translation>不支援此連結。</translation>
    </message>
    <message>
        <source>This link is not supported.

Please check that it points directly at a page containing audio or video content.</source>
        <translation>不支援此連結。

請確認它直接指向包含音訊或影片內容的頁面。</translation>
    </message>
    <message>
        <source>This link is a playlist or channel. Please use a link to a single video.</source>
        <translation>此連結是播放列表或頻道。請使用單個影片的連結。</translation>
    </message>
    <message>
        <source>This link points to a playlist or channel, not a single video.

Open the video in your browser and use its own link.</source>
        <translation>此連結指向播放列表或頻道，而不是單個影片。

請在瀏覽器中開啟該影片並使用它自己的連結。</translation>
    </message>
    <message>
        <source>This link took too long to read. Please try again.</source>
        <translation>讀取此連結用時過長。請重試。</translation>
    </message>
    <message>
        <source>Reading this link took too long.

Check your internet connection and try again.</source>
        <translation>讀取此連結用時過長。

請檢查網路連線後重試。</translation>
    </message>
    <message>
        <source>The selected video could not be downloaded.

Please try a different format or link. Technical details have been written to the log file.</source>
        <translation>無法下載所選影片。

請嘗試其他格式或連結。技術詳情已寫入記錄檔案。</translation>
    </message>
    <message>
        <source>none - download audio only</source>
        <translation>無 - 僅下載音訊</translation>
    </message>
    <message>
        <source>The clipboard does not contain a web link.</source>
        <translation>剪貼簿中沒有網頁連結。</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Files cannot be saved in this folder:
%1

Please choose a different folder.</source>
        <translation>無法在此資料夾中儲存檔案：
%1

請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>Open Web Link</source>
        <translation>開啟網頁連結</translation>
    </message>
    <message>
        <source>Video Link (URL):</source>
        <translation>影片連結 (URL)：</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>貼上連結</translation>
    </message>
    <message>
        <source>Save into Local Folder:</source>
        <translation>儲存到本地資料夾：</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>檔名：</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>音訊：</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>影片：</translation>
    </message>
    <message>
        <source>I have read the &lt;a href=&quot;#disclaimer&quot;&gt;disclaimer&lt;/a&gt; about opening video links.</source>
        <translation>我已閱讀關於開啟影片連結的&lt;a href=&quot;#disclaimer&quot;&gt;免責宣告&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>audio quality</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>audio quality</comment>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <comment>audio quality</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>副檔名</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <source>Audio Codec</source>
        <translation>音訊編解碼器</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>位元率</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>影片編解碼器</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 (with audio)</source>
        <comment>combined video+audio extension marker</comment>
        <translation>%1 (含音訊)</translation>
    </message>
</context>
<context>
    <name>OutputVolumeSlider</name>
    <message>
        <source>Output Device</source>
        <translation>輸出裝置</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Instrument for the piano and note slider fundamentals: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>鋼琴和音符滑桿基頻使用的樂器：MIDI 樂器或正弦波產生器 (第一項)。</translation>
    </message>
    <message>
        <source>Instrument for the harmonics and subharmonics of note sliders: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>音符滑桿諧波和次諧波使用的樂器：MIDI 樂器或正弦波產生器 (第一項)。</translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation>播放時迴圈重複目前選取範圍或檔案。</translation>
    </message>
    <message>
        <source>Set playback speed</source>
        <translation>設定播放速度</translation>
    </message>
    <message>
        <source>Reset playback speed</source>
        <translation>重置播放速度</translation>
    </message>
    <message>
        <source>Keep the pitch when the playback speed changes.</source>
        <translation>更改播放速度時保持音高。</translation>
    </message>
    <message>
        <source>Output device for playback and the Sine Wave Generator.</source>
        <translation>用於播放和正弦波產生器的輸出裝置。</translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation>測試波形播放</translation>
    </message>
    <message>
        <source>MIDI device that plays the instrument of the piano.</source>
        <translation>演奏鋼琴樂器的 MIDI 裝置。</translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation>測試 MIDI 播放</translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation>選擇用於驅動琴鍵的外部 MIDI 鍵盤。</translation>
    </message>
    <message>
        <source>Volume for Vowel Chart and Sound Generator live playback: %1%</source>
        <translation>母音圖和聲音產生器實時播放的音量：%1%</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation>所有音訊播放的主音量：%1%</translation>
    </message>
    <message>
        <source>Volume for piano and note slider fundamentals: %1%</source>
        <translation>鋼琴和音符滑桿基頻的音量：%1%</translation>
    </message>
    <message>
        <source>Volume for harmonics and subharmonics: %1%</source>
        <translation>諧波和次諧波的音量：%1%</translation>
    </message>
    <message>
        <source>Volume for playing recorded audio content: %1%</source>
        <translation>播放錄製音訊內容的音量：%1%</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsForm</name>
    <message>
        <source>Playback</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>播放設定</translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation>鋼琴樂器：</translation>
    </message>
    <message>
        <source>Harmonic Instrument:</source>
        <translation>諧波樂器：</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>錄音：</translation>
    </message>
    <message>
        <source>Vowel Chart / Generator:</source>
        <translation>母音圖 / 產生器：</translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation>主音量：</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>迴圈播放</translation>
    </message>
    <message>
        <source>Playback Speed:</source>
        <translation>播放速度：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>使用音高補償</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation>波形輸出裝置：</translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation>MIDI 輸出裝置：</translation>
    </message>
    <message>
        <source>MIDI Input Device:</source>
        <translation>MIDI 輸入裝置：</translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Speed 2× (fast)</source>
        <translation>2× 速度 (快)</translation>
    </message>
    <message>
        <source>Normal speed (1×)</source>
        <translation>正常速度 (1×)</translation>
    </message>
    <message>
        <source>Speed 0.5× (slow)</source>
        <translation>0.5× 速度 (慢)</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>使用音高補償</translation>
    </message>
    <message>
        <source>Last custom speed (%1×)</source>
        <translation>上次的自定義速度 (%1×)</translation>
    </message>
</context>
<context>
    <name>ProfileDialogBase</name>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation>輸入新的配置檔名稱，或選擇一個現有設定檔將其覆蓋。</translation>
    </message>
    <message>
        <source>Check the settings to store in this profile.</source>
        <translation>勾選要儲存在此設定檔中的設定。</translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation>設定檔設定</translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation>從現有設定檔列表中選擇。</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>將目前設定檔設為唯讀，以防被修改。</translation>
    </message>
    <message>
        <source>Name of the currently selected profile.</source>
        <translation>目前所選設定檔的名稱。</translation>
    </message>
    <message>
        <source>Enter a category, or keep the default for this profile&apos;s settings.</source>
        <translation>輸入類別，或保留此設定檔設定的預設類別。</translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation>輸入此設定檔的描述。</translation>
    </message>
    <message>
        <source>Enter a keyboard shortcut to activate this profile.</source>
        <translation>輸入用於啟用此設定檔的鍵盤快速鍵。</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>已應用設定檔「%1」中的設定。</translation>
    </message>
    <message>
        <source>Profile Applied</source>
        <translation>已應用設定檔</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>已儲存設定檔</translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>目前設定已儲存到設定檔
「%1」。</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>新設定檔</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>匯入檔案</translation>
    </message>
    <message>
        <source>Profile Imported</source>
        <translation>已匯入設定檔</translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation>已成功匯入設定檔
「%1」。</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>匯入設定檔</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation>無法載入檔案 %1。</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>匯出檔案</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation>設定檔「%1」已寫入檔案
「%2」。</translation>
    </message>
    <message>
        <source>Profile Exported</source>
        <translation>已匯出設定檔</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>匯出設定檔</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>設定檔：</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Apply the selected profile, as selecting it on the toolbar does.</source>
        <translation>應用所選設定檔，與在工具列上選擇它效果相同。</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation>新增設定檔。</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>重新命名 / 複製</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>重新命名目前設定檔，或以新名稱儲存副本。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>刪除目前設定檔。</translation>
    </message>
    <message>
        <source>New Profile Name:</source>
        <translation>新配置檔名稱：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>類別：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>快速鍵：</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>清除按鍵</translation>
    </message>
    <message>
        <source>Remove the associated keyboard shortcut.</source>
        <translation>移除關聯的鍵盤快速鍵。</translation>
    </message>
    <message>
        <source>Content to store:</source>
        <translation>要儲存的內容：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation>從檔案匯入設定檔。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation>將目前設定檔匯出到檔案。</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>勾選：</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>儲存設定檔</translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation>將所選的應用程式設定儲存到目前設定檔。</translation>
    </message>
</context>
<context>
    <name>ProjectMediaBrowser</name>
    <message>
        <source>Project Media</source>
        <translation>專案媒體</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>工作階段</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>儲存：</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>長度：</translation>
    </message>
    <message>
        <source>Media files</source>
        <translation>媒體檔案</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>媒體資訊</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在資料夾中顯示</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>複製路徑</translation>
    </message>
    <message>
        <source>Adjust Track Offsets…</source>
        <translation>調整音軌偏移…</translation>
    </message>
    <message>
        <source>Opens the offset editor with the selected file&apos;s stream checked.</source>
        <translation>開啟偏移編輯器，並勾選所選檔案的流。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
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
        <translation>單聲道</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 個聲道</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 位元</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 位元浮點</translation>
    </message>
    <message>
        <source>64 bit float</source>
        <translation>64 位元浮點</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 位元</translation>
    </message>
    <message>
        <source>External files</source>
        <translation>外部檔案</translation>
    </message>
    <message>
        <source>Files in the project</source>
        <translation>專案中的檔案</translation>
    </message>
    <message>
        <source>Temporary session files</source>
        <translation>臨時工作階段檔案</translation>
    </message>
    <message>
        <source>Working copies</source>
        <translation>工作副本</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>缺失的檔案</translation>
    </message>
    <message>
        <source>Used where they are. Moving or deleting one breaks this session.</source>
        <translation>在原位置使用。移動或刪除其中任何一個都會破壞此工作階段。</translation>
    </message>
    <message>
        <source>Stored inside the project and copied with it.</source>
        <translation>儲存在專案內部，並隨專案一起復制。</translation>
    </message>
    <message>
        <source>Stored inside %1 and copied with it.</source>
        <translation>儲存在 %1 內部，並隨之一起復制。</translation>
    </message>
    <message>
        <source>Created by this session and removed when it is closed. Saving as a project keeps their content.</source>
        <translation>由此工作階段建立，關閉時刪除。另存新檔專案可保留其內容。</translation>
    </message>
    <message>
        <source>Converted audio the analyzer reads. Managed under Settings &gt; Advanced Settings &gt; Cache Folder.</source>
        <translation>分析器讀取的已轉換音訊。在「設定 &gt; 高階設定 &gt; 快取資料夾」中管理。</translation>
    </message>
    <message>
        <source>This session still refers to them, but they are no longer at that path.</source>
        <translation>此工作階段仍引用它們，但它們已不在該路徑下。</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>尚未儲存</translation>
    </message>
    <message>
        <source>project bundle</source>
        <translation>專案包</translation>
    </message>
    <message>
        <source>media file</source>
        <translation>媒體檔案</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>unmodified</source>
        <translation>未修改</translation>
    </message>
    <message>
        <source>will be saved as a project</source>
        <translation>將儲存為專案</translation>
    </message>
    <message>
        <source>track reads %1 Hz</source>
        <translation>音軌以 %1 Hz 讀取</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 個取樣點</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>開始於</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>The analyzer reads this file through a decoded copy in the conversion cache.</source>
        <translation>分析器透過轉換快取中的解碼副本讀取此檔案。</translation>
    </message>
    <message>
        <source>The file this session was opened from.</source>
        <translation>開啟此工作階段所用的檔案。</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline. Negative values cut off its beginning.</source>
        <translation>此流在時間軸上的開始位置。負值會截去其開頭。</translation>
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
        <translation>%1 已存在。
是否取代？</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Converting audio format…</source>
        <translation>正在轉換音訊格式…</translation>
    </message>
    <message>
        <source>Converting audio file</source>
        <translation>正在轉換音訊檔案</translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation>正在新增音軌</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>容器</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>Overall bitrate</source>
        <translation>總位元率</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>影格率</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>畫素格式</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>位元率</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>聲道</translation>
    </message>
    <message>
        <source>Generating the test file</source>
        <translation>正在生成測試檔案</translation>
    </message>
    <message>
        <source>Loading the test file</source>
        <translation>正在載入測試檔案</translation>
    </message>
    <message>
        <source>Saving the sound file</source>
        <translation>正在儲存聲音檔案</translation>
    </message>
    <message>
        <source>Timing single-precision FFTs</source>
        <translation>正在計時單精度 FFT</translation>
    </message>
    <message>
        <source>Timing double-precision FFTs</source>
        <translation>正在計時雙精度 FFT</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from memory, %1 of %2 threads</source>
        <translation>正在從記憶體重新計算音高軌跡，%2 個執行緒中的 %1 個</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from the file, %1 of %2 threads</source>
        <translation>正在從檔案重新計算音高軌跡，%2 個執行緒中的 %1 個</translation>
    </message>
    <message>
        <source>Timing vector operations</source>
        <translation>正在計時向量運算</translation>
    </message>
    <message>
        <source>Timing random number generators</source>
        <translation>正在計時隨機數生成器</translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation>設定設定檔</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>確認刪除</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>刪除「%1」？</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>儲存設定檔</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>開啟此對話方塊的線上手冊。</translation>
    </message>
    <message>
        <source>Edit Vowel Chart</source>
        <translation>編輯母音圖</translation>
    </message>
    <message>
        <source>The website refused the request - trying again…</source>
        <translation>網站拒絕了請求 - 正在重試…</translation>
    </message>
    <message>
        <source>uncategorized</source>
        <translation>未分類</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>時間 (s)</translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation>時間 (m:s)</translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation>時間 (h:m:s)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>頻率 (Hz)</translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation>強度 (dB)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>振幅</translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation>第一共振頻率</translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation>第二共振頻率</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>時間 (ms)</translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation>接觸商</translation>
    </message>
    <message>
        <source>EGG cycle_time</source>
        <translation>EGG 週期時間</translation>
    </message>
    <message>
        <source>dEGG cycle_time</source>
        <translation>dEGG 週期時間</translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation>顫音速率 (Hz)</translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation>顫音幅度 (ct)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>距離 (m)</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>真</translation>
    </message>
    <message>
        <source>False</source>
        <translation>假</translation>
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
        <translation>紅</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍</translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>字型族</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>字號</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Bold toggle</comment>
        <translation>粗體</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording stopped: the disk is full</source>
        <translation>錄音已停止：磁碟已滿</translation>
    </message>
    <message>
        <source>Recording stopped: the input device or its sound server stopped working</source>
        <translation>錄音已停止：輸入裝置或其音訊伺服器已停止運作</translation>
    </message>
    <message>
        <source>no camera is available</source>
        <translation>沒有可用的攝影機</translation>
    </message>
    <message>
        <source>the camera could not be started</source>
        <translation>無法啟動攝影機</translation>
    </message>
    <message>
        <source>The camera take could not be saved, so no video was added. Your audio recording was saved.

Check that the camera is available and not used by another application, then try again. Details were written to the log.</source>
        <translation>無法儲存攝影機錄影，因此未新增影片。你的音訊錄音已儲存。

請確認攝影機可用且未被其他應用程式佔用，然後重試。詳情已寫入記錄。</translation>
    </message>
    <message>
        <source>The video recording could not be started: %1. Your audio recording was saved.

Check that the camera is connected, allowed for this application and not used by another one, or switch video recording off. Details were written to the log.</source>
        <translation>無法開始錄製影片：%1。你的音訊錄音已儲存。

請確認攝影機已連線、已允許此應用程式使用且未被其他應用程式佔用，或關閉影片錄製。詳情已寫入記錄。</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsBase</name>
    <message>
        <source>mono</source>
        <translation>單聲道</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>左立體聲聲道</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>右立體聲聲道</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>音訊在左；EGG 在右</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG 在左；音訊在右</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 位元</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 位元</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 位元浮點</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>單聲道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>顯示 %1</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>混合立體聲</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>%1 hours and %2 minutes</source>
        <translation>%1 小時 %2 分鐘</translation>
    </message>
    <message>
        <source>1 hour and %1 minutes</source>
        <translation>1 小時 %1 分鐘</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分鐘</translation>
    </message>
    <message>
        <source>%1 %2 remaining (%3)</source>
        <translation>剩餘 %1 %2 (%3)</translation>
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
        <translation>選擇錄製分析器輸入所用的音訊線路。</translation>
    </message>
    <message>
        <source>The device input that becomes the first channel of the recording.</source>
        <translation>作為錄音第一聲道的裝置輸入。</translation>
    </message>
    <message>
        <source>Input sensitivity. Set it so the level meter peaks high but never clips.</source>
        <translation>輸入靈敏度。設定到電平表峰值較高但從不削波。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sampling Rate = Measurable Frequency Range&lt;/b&gt;&lt;br/&gt;Samples per second taken from the recording source. A digital recording cannot measure frequencies above half the sampling rate.</source>
        <translation>&lt;b&gt;取樣率 = 可測量的頻率範圍&lt;/b&gt;&lt;br/&gt;每秒從錄音源獲取的取樣數。數字錄音無法測量高於取樣率一半的頻率。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Record in mono or stereo, or in mono from the left or right channel.</source>
        <translation>&lt;b&gt;聲道錄製格式&lt;/b&gt;&lt;br/&gt;以單聲道或立體聲錄製，或僅從左聲道或右聲道以單聲道錄製。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and fine for analysis. 24 or 32 bit for editing, amplifying or a very high dynamic range.</source>
        <translation>&lt;b&gt;每個取樣的位數&lt;/b&gt;&lt;br/&gt;16 位元是標準 CD 品質，足以用於分析。編輯、放大或需要極高動態範圍時使用 24 或 32 位元。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;How the recording is displayed: one channel, both channels mixed, or audio and EGG.</source>
        <translation>&lt;b&gt;顯示的聲道格式&lt;/b&gt;&lt;br/&gt;錄音的顯示方式：單個聲道、兩個聲道混合，或音訊和 EGG。</translation>
    </message>
    <message>
        <source>Folder for new recordings. Make sure it has enough free space.</source>
        <translation>新錄音的資料夾。請確保有足夠的剩餘空間。</translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation>點選選擇臨時資料夾。</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>聲道 %1</translation>
    </message>
    <message>
        <source>Channels %1-%2</source>
        <translation>聲道 %1-%2</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>錄製 %1</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Recording input volume: %1%</source>
        <translation>錄音輸入音量：%1%</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>選擇臨時資料夾</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%1&apos; does not exist.
Would you like to create it?</source>
        <translation>所選臨時資料夾「%1」不存在。
要建立它嗎？</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>錄音設定</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Please select another folder.</source>
        <translation>無法建立資料夾「%1」。請選擇其他資料夾。</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Recording</source>
        <translation>錄音</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>輸入裝置：</translation>
    </message>
    <message>
        <source>First Channel:</source>
        <translation>第一聲道：</translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation>錄音音量：</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>啟用 ASIO</translation>
    </message>
    <message>
        <source>Play back input while recording</source>
        <translation>錄音時回放輸入</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Default Settings for New Recordings</source>
        <translation>新錄音的預設設定</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>取樣率：</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>聲道：</translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation>取樣大小：</translation>
    </message>
    <message>
        <source>Settings Currently in Use</source>
        <translation>目前使用的設定</translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation>臨時資料夾：</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsParent</name>
    <message>
        <source>Recording</source>
        <translation>錄音</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>錄音設定</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
</context>
<context>
    <name>RemoteControlHost</name>
    <message>
        <source>Allow an unidentified program to control %1?</source>
        <translation>允許一個身份不明的程式控制 %1 嗎？</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot;, started by &quot;%2&quot;, to control %3?</source>
        <translation>允許由「%2」啟動的「%1」控制 %3 嗎？</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; to control %2?</source>
        <translation>允許「%1」控制 %2 嗎？</translation>
    </message>
    <message>
        <source>It could then do everything you can do in %1, including recording from the microphone and opening and saving files. Allow only programs you trust, such as your AI assistant.</source>
        <translation>它將可以執行你在 %1 中能做的一切，包括用麥克風錄音以及開啟和儲存檔案。只允許你信任的程式，例如你的 AI 助手。</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允許</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>不允許</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerDialog</name>
    <message>
        <source>Remove File / Marker List Entry</source>
        <translation>移除檔案 / 標記列表條目</translation>
    </message>
    <message>
        <source>What would you like to do with this file?</source>
        <translation>你想如何處理此檔案？</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerFileDialog</name>
    <message>
        <source>Remove list entry only</source>
        <translation>僅移除列表條目</translation>
    </message>
    <message>
        <source>Delete file on disk</source>
        <translation>刪除磁碟上的檔案</translation>
    </message>
</context>
<context>
    <name>SampleLibraryDialog</name>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>音訊錄音</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Video clips, some with audio tracks</source>
        <translation>影片片段，部分帶有音軌</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Recordings with an electroglottograph (EGG) channel, most with an audio channel too</source>
        <translation>帶有電聲門圖 (EGG) 聲道的錄音，大多也帶有音訊聲道</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Settings profiles that match the setup a tutorial uses</source>
        <translation>與教學所用配置相匹配的設定設定檔</translation>
    </message>
    <message>
        <source>Sonvara</source>
        <translation>Sonvara</translation>
    </message>
    <message>
        <source>The recordings behind the figures of the book Sonvara</source>
        <translation>《Sonvara》一書中插圖所依據的錄音</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Generated on this computer - no download</source>
        <translation>在此電腦上生成 - 無需下載</translation>
    </message>
    <message>
        <source>Clock drift reference video…</source>
        <translation>時鐘漂移參考影片…</translation>
    </message>
    <message>
        <source>Generate a timing reference for measuring drift between recording devices</source>
        <translation>生成用於測量錄音裝置之間漂移的時間參考</translation>
    </message>
    <message>
        <source>Sample Library</source>
        <translation>範例庫</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>恢復原始版本</translation>
    </message>
    <message>
        <source>Puts the library&apos;s version back. Your changed copy goes to the %1.</source>
        <translation>恢復庫中的版本。你修改過的副本將移到%1。</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>廢紙簍</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>已更改</translation>
    </message>
    <message>
        <source>Changed since it was downloaded. Restore Original puts the library&apos;s version back.</source>
        <translation>下載後已被更改。「恢復原始版本」會恢復庫中的版本。</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下載</translation>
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
            <numerusform>%n 個範例</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open. Close it first, then restore the original.</source>
        <translation>「%1」已開啟。請先關閉它，再恢復原始版本。</translation>
    </message>
    <message>
        <source>Your copy of &quot;%1&quot; could not be moved to the %2, so it was left as it is.</source>
        <translation>無法將你的「%1」副本移到%2，因此保持原樣。</translation>
    </message>
    <message>
        <source>Downloading sample &quot;%1&quot;…</source>
        <translation>正在下載範例「%1」…</translation>
    </message>
    <message>
        <source>The sample &quot;%1&quot; could not be downloaded.&lt;br/&gt;Please check your internet connection and try again.</source>
        <translation>無法下載範例「%1」。&lt;br/&gt;請檢查網路連線後重試。</translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile</source>
        <translation>將應用程式設定寫入設定檔</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>儲存設定檔</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>配置檔名稱：</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>設定檔設定</translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation>要儲存在此設定檔中的設定型別：</translation>
    </message>
    <message>
        <source>Advanced Profile Settings…</source>
        <translation>高階設定檔設定…</translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface.</source>
        <translation>使用更高階的介面編輯並儲存設定檔。</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>使用者設定檔</translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation>配置檔名稱衝突</translation>
    </message>
    <message>
        <source>A read-only profile named &quot;%1&quot; already exists. Your profile will be saved as &quot;%2&quot;.</source>
        <translation>已存在名為「%1」的唯讀設定檔。你的設定檔將儲存為「%2」。</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>已儲存設定檔</translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>目前的應用程式設定已儲存到設定檔
「%1」。</translation>
    </message>
</context>
<context>
    <name>SaveProjectAsDialog</name>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Tonaspect 專案 (*.tqproj)</translation>
    </message>
    <message>
        <source>project</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>Copy the source media, such as video clips, into the project, so it still works if the originals move. The edited audio is always included.</source>
        <translation>將影片片段等源媒體複製到專案中，這樣即使原檔案移動也能正常使用。編輯後的音訊始終包含在內。</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>專案另存新檔</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>專案檔案</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>輸出資料夾：</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>檔名：</translation>
    </message>
    <message>
        <source>Source Media</source>
        <translation>源媒體</translation>
    </message>
    <message>
        <source>Include source media (self-contained project)</source>
        <translation>包含源媒體 (獨立專案)</translation>
    </message>
    <message>
        <source>Please specify a folder for saving the project.</source>
        <translation>請指定儲存專案的資料夾。</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>專案「%1」已存在。
要替換它嗎？</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation>新增設定檔</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>重新命名 / 複製設定檔</translation>
    </message>
    <message>
        <source>%1 Settings (*.tqxp);;All Files (*.*)</source>
        <translation>%1 設定 (*.tqxp);;所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>儲存設定檔</translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation>儲存新設定檔前，請先選擇儲存操作。</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>匯出檔案</translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation>設定檔已寫入檔案
「%1」。</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation>儲存設定檔</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>類別：</translation>
    </message>
    <message>
        <source>Overwrite existing</source>
        <translation>覆蓋現有的</translation>
    </message>
    <message>
        <source>Set as new Vowel Chart Profile</source>
        <translation>設為新的母音圖設定檔</translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation>儲存操作</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>匯出到檔案</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Piano Notes</source>
        <translation>鋼琴音</translation>
    </message>
    <message>
        <source>Frequency Scale Ticks</source>
        <translation>頻率刻度線</translation>
    </message>
    <message>
        <source>Fixed increments</source>
        <translation>固定間隔</translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation>設定顯示的最低音。</translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation>設定顯示的最高音。</translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation>顯示的最低頻率</translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation>顯示的最高頻率</translation>
    </message>
    <message>
        <source>Harmonics are evenly spaced.</source>
        <translation>諧波等間距分佈。</translation>
    </message>
    <message>
        <source>Piano keys are evenly spaced.</source>
        <translation>琴鍵等間距分佈。</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>在每個音符滑桿標籤旁顯示最近的鋼琴音及其音分差。</translation>
    </message>
    <message>
        <source>Display the frequency of each note slider label in Hertz.</source>
        <translation>以赫茲顯示每個音符滑桿標籤的頻率。</translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation>使用升號作為變音記號。</translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation>使用降號作為變音記號。</translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation>設定用於計算所有音符頻率的標準音高。</translation>
    </message>
    <message>
        <source>Reset the concert pitch to the standard 440 Hz.</source>
        <translation>將標準音高重置為標準的 440 Hz。</translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation>選擇琴鍵和音名的記譜系統。</translation>
    </message>
    <message>
        <source>Display background lines of the selected type.</source>
        <translation>顯示所選型別的背景線。</translation>
    </message>
    <message>
        <source>Choose what the background lines on the frequency scale represent: piano notes, frequency-scale ticks, or fixed-Hz increments.</source>
        <translation>選擇頻率刻度上背景線代表的內容：鋼琴音、頻率刻度線或固定 Hz 間隔。</translation>
    </message>
    <message>
        <source>Set spacing between background lines in Hz.</source>
        <translation>以 Hz 設定背景線之間的間距。</translation>
    </message>
    <message>
        <source>Color the pitch line by frequency, with the colormap below.</source>
        <translation>使用下方的色彩對應表，按頻率為音高線著色。</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsForm</name>
    <message>
        <source>Frequency Scale</source>
        <translation>頻率刻度</translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation>刻度範圍</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>從：</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Frequency Display</source>
        <translation>頻率顯示</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線性</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>對數</translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation>音樂音符</translation>
    </message>
    <message>
        <source>Show note name</source>
        <translation>顯示音名</translation>
    </message>
    <message>
        <source>Show frequency</source>
        <translation>顯示頻率</translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation>變音記號：</translation>
    </message>
    <message>
        <source>Reset to 440 Hz</source>
        <translation>重置為 440 Hz</translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation>標準音高 A：</translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation>記譜系統：</translation>
    </message>
    <message>
        <source>Background Lines</source>
        <translation>背景線</translation>
    </message>
    <message>
        <source>Draw background lines:</source>
        <translation>繪製背景線：</translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation>按頻率著色</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>音高線</translation>
    </message>
    <message>
        <source>Piano Keys</source>
        <translation>琴鍵</translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation>五線譜檢視音符</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>滑桿</translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation>頻率色彩對應表：</translation>
    </message>
</context>
<context>
    <name>SchemaEditorTexts</name>
    <message>
        <source>Profile:</source>
        <translation>設定檔：</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>重新命名 / 複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>重新命名目前設定檔，或以新名稱儲存副本。</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>刪除目前設定檔。</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>將目前設定檔設為唯讀，以防被修改。</translation>
    </message>
</context>
<context>
    <name>SchemaTreeLoader</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>&lt;search Markers&gt;</source>
        <translation>&lt;搜尋標記&gt;</translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation>標記文字</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>檔名</translation>
    </message>
    <message>
        <source>Search marker texts</source>
        <translation>搜尋標記文字</translation>
    </message>
    <message>
        <source>Search file names and paths</source>
        <translation>搜尋檔名和路徑</translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>&lt;p&gt;Send a message to &lt;b&gt;Wendo Software&lt;/b&gt; with your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt; and the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; of %1. You can first run a &lt;a href=&quot;#systemCheck&quot;&gt;system check&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Enter your name, your email address and a description of your problem, suggestion or question.&lt;/p&gt;</source>
        <translation>&lt;p&gt;向 &lt;b&gt;Wendo Software&lt;/b&gt; 傳送一條訊息，附帶 %1 的&lt;a href=&quot;#settings&quot;&gt;設定&lt;/a&gt;和&lt;a href=&quot;#logfile&quot;&gt;記錄檔案&lt;/a&gt;。你可以先執行&lt;a href=&quot;#systemCheck&quot;&gt;系統檢查&lt;/a&gt;。&lt;/p&gt;&lt;p&gt;請輸入你的姓名、電子郵件地址，以及問題、建議或疑問的描述。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 意外退出&lt;/h3&gt;&lt;p&gt;請向 &lt;b&gt;Wendo Software&lt;/b&gt; 傳送報告，說明我們解決此問題。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly on %2&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 於 %2 意外退出&lt;/h3&gt;&lt;p&gt;請向 &lt;b&gt;Wendo Software&lt;/b&gt; 傳送報告，說明我們解決此問題。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>電子郵件：</translation>
    </message>
    <message>
        <source>Your Message (Optional):</source>
        <translation>你的訊息 (可選)：</translation>
    </message>
    <message>
        <source>Attach screenshot</source>
        <translation>附加截圖</translation>
    </message>
    <message>
        <source>Attach a screenshot of the app&apos;s current state.</source>
        <translation>附加應用目前狀態的截圖。</translation>
    </message>
    <message>
        <source>Attach visible audio (max 10s)</source>
        <translation>附加可見音訊 (最長 10 秒)</translation>
    </message>
    <message>
        <source>Attaches the visible audio range of the current recording (up to 10 seconds).</source>
        <translation>附加目前錄音的可見音訊範圍 (最長 10 秒)。</translation>
    </message>
    <message>
        <source>Attach project file</source>
        <translation>附加專案檔案</translation>
    </message>
    <message>
        <source>Attach the current project file (project.xml) describing your edit session.</source>
        <translation>附加描述你的編輯工作階段的目前專案檔案 (project.xml)。</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>重新啟動應用</translation>
    </message>
    <message>
        <source>Restart the app when this window closes.</source>
        <translation>此視窗關閉時重新啟動應用。</translation>
    </message>
    <message>
        <source>Start in safe mode (reset settings)</source>
        <translation>以安全模式啟動 (重置設定)</translation>
    </message>
    <message>
        <source>For when the app no longer starts: resets most settings and does not reopen the last session&apos;s files.</source>
        <translation>用於應用無法啟動時：重置大部分設定，且不重新開啟上次工作階段的檔案。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation>傳送崩潰報告</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>What were you doing when the crash happened?
Optional, but it helps us find the problem faster.</source>
        <translation>崩潰發生時你在做什麼？
可選，但有助於我們更快找到問題。</translation>
    </message>
    <message>
        <source>Send Support Request</source>
        <translation>傳送支援請求</translation>
    </message>
    <message>
        <source>The %1 log file was not found. Run %2, reproduce the problem, then send the request again.</source>
        <translation>未找到 %1 記錄檔案。請執行 %2，重現問題，然後再次傳送請求。</translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation>%1 欄位為空。請輸入你的%2。</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>無效輸入</translation>
    </message>
    <message>
        <source>name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation>你輸入的電子郵件地址無效。請輸入有效的電子郵件地址。</translation>
    </message>
    <message>
        <source>Support Request Sent</source>
        <translation>支援請求已傳送</translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation>你的支援請求已成功傳送，謝謝。</translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation>傳送錯誤</translation>
    </message>
    <message>
        <source>The support request could not be sent. Check your internet connection and try again, or email </source>
        <translation>無法傳送支援請求。請檢查網路連線後重試，或傳送電子郵件至 </translation>
    </message>
    <message>
        <source>system check</source>
        <translation>系統檢查</translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation>設定選取範圍</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始：</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>結束：</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>長度：</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>頻率：</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>週期：</translation>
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
        <translation>基頻：</translation>
    </message>
    <message>
        <source>Set Slider Frequency</source>
        <translation>設定滑桿頻率</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>音符：</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>頻率：</translation>
    </message>
</context>
<context>
    <name>SetWindowSizeDialog</name>
    <message>
        <source>Set Window Size</source>
        <translation>設定視窗大小</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported, as it is now.</source>
        <translation>將要匯出區域目前的畫素尺寸。</translation>
    </message>
    <message>
        <source>HD: 1280x720</source>
        <translation>HD：1280x720</translation>
    </message>
    <message>
        <source>Full HD: 1920x1080</source>
        <translation>全高畫質：1920x1080</translation>
    </message>
    <message>
        <source>4K: 3840x2160</source>
        <translation>4K：3840x2160</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>自定義：</translation>
    </message>
    <message>
        <source>Resize to the width and height below.</source>
        <translation>調整為下方的寬度和高度。</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation>交換寬度和高度</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>縱橫比：</translation>
    </message>
    <message>
        <source>Width divided by height, such as 1.7778 for 16:9.</source>
        <translation>寬度除以高度，例如 16:9 為 1.7778。</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Keep the aspect ratio when the width or height changes: the other one follows.
Entering an aspect ratio ticks this.</source>
        <translation>寬度或高度變化時保持縱橫比：另一項隨之變化。
輸入縱橫比會勾選此項。</translation>
    </message>
    <message>
        <source>Use Current Size</source>
        <translation>使用目前大小</translation>
    </message>
    <message>
        <source>Fill in the current size and its aspect ratio.</source>
        <translation>填入目前大小及其縱橫比。</translation>
    </message>
    <message>
        <source>Fit to Current Size</source>
        <translation>適應目前大小</translation>
    </message>
    <message>
        <source>The largest size with this aspect ratio that fits in the current size:
one side stays as it is, the other gets shorter.</source>
        <translation>能放入目前大小的此縱橫比的最大尺寸：
一邊保持不變，另一邊變短。</translation>
    </message>
    <message>
        <source>Current size: %1 x %2 (aspect ratio %3)</source>
        <translation>目前大小：%1 x %2 (縱橫比 %3)</translation>
    </message>
    <message>
        <source>Current size: empty</source>
        <translation>目前大小：空</translation>
    </message>
</context>
<context>
    <name>SettingsSaveFailure</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>未處理的例外</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2</source>
        <translation>無法將設定儲存到「%1」：%2</translation>
    </message>
</context>
<context>
    <name>SliderFileCommands</name>
    <message>
        <source>Export MIDI File</source>
        <translation>匯出 MIDI 檔案</translation>
    </message>
    <message>
        <source>Note Slider Layout Files (*.tsy);;All Files (*.*)</source>
        <translation>音符滑桿佈局檔案 (*.tsy);;所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid *.midi);;All Files (*.*)</source>
        <translation>MIDI 檔案 (*.mid *.midi);;所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>載入設定</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation>無法載入檔案 %1</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>佈局</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save Note Slider Layout</source>
        <translation>儲存音符滑桿佈局</translation>
    </message>
    <message>
        <source>Open MIDI File</source>
        <translation>開啟 MIDI 檔案</translation>
    </message>
</context>
<context>
    <name>SliderOptionsDialog</name>
    <message>
        <source>Note sliders move in piano-note steps. Hold %1 while dragging to move freely.</source>
        <translation>音符滑桿按鋼琴音的步長移動。拖曳時按住 %1 可自由移動。</translation>
    </message>
    <message>
        <source>Show the sliders on the spectrogram and spectrum. Hidden sliders are kept.</source>
        <translation>在聲譜圖和頻譜上顯示滑桿。隱藏的滑桿會被保留。</translation>
    </message>
    <message>
        <source>Keep the sliders in place on the screen while the recording scrolls, instead of at times in the recording.</source>
        <translation>錄音捲動時將滑桿固定在螢幕上的位置，而不是錄音中的時間點。</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>音符滑桿數量</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>在每個音符滑桿標籤旁顯示最近的鋼琴音及其音分差。</translation>
    </message>
    <message>
        <source>Show the note name and frequency only on the fundamental and the highest harmonic; the others show their number.</source>
        <translation>僅在基頻和最高諧波上顯示音名和頻率；其他滑桿顯示其序號。</translation>
    </message>
    <message>
        <source>Make the sliders in the Analyzer View transparent so the spectrogram shows through.</source>
        <translation>使分析器檢視中的滑桿透明，以便透出聲譜圖。</translation>
    </message>
    <message>
        <source>Display the frequency of a note slider in Hertz.</source>
        <translation>以赫茲顯示音符滑桿的頻率。</translation>
    </message>
    <message>
        <source>Show only the undertones that are octaves of the fundamental.</source>
        <translation>僅顯示基頻的八度下泛音。</translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation>移動滑桿時禁用所有吸附。</translation>
    </message>
    <message>
        <source>Snap moving sliders to the nearest spectral peak at the cursor position.</source>
        <translation>將移動中的滑桿吸附到游標位置最近的頻譜峰值。</translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color.</source>
        <translation>以較亮的顏色繪製音符之間的邊界。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording. Only for sliders placed on the recording, not for sliders pinned to the screen. The checkboxes below choose which labels play.</source>
        <translation>&lt;b&gt;滑桿播放&lt;/b&gt;&lt;br/&gt;在播放錄音時播放滑桿。僅適用於放在錄音上的滑桿，不適用於固定在螢幕上的滑桿。下方的複選框選擇播放哪些標籤。</translation>
    </message>
    <message>
        <source>Clicking the fundamental of a note slider also plays its highest note.</source>
        <translation>點選音符滑桿的基頻時也會播放其最高音。</translation>
    </message>
    <message>
        <source>Play the fundamental during slider playback.</source>
        <translation>滑桿播放時播放基頻。</translation>
    </message>
    <message>
        <source>Play the left half of the sliders on the left channel and the right half on the right.</source>
        <translation>在左聲道播放左半部分滑桿，在右聲道播放右半部分。</translation>
    </message>
    <message>
        <source>When one of two views has a single slider, clicking a slider in the other view or a piano key sets its fundamental.</source>
        <translation>當兩個檢視之一隻有一個滑桿時，點選另一個檢視中的滑桿或琴鍵會設定其基頻。</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>按下琴鍵會設定活動音符滑桿的頻率。</translation>
    </message>
</context>
<context>
    <name>SliderOptionsForm</name>
    <message>
        <source>Note Sliders</source>
        <translation>音符滑桿</translation>
    </message>
    <message>
        <source>Show sliders</source>
        <translation>顯示滑桿</translation>
    </message>
    <message>
        <source>Fixate sliders on screen</source>
        <translation>將滑桿固定在螢幕上</translation>
    </message>
    <message>
        <source>Number of Note Sliders:</source>
        <translation>音符滑桿數量：</translation>
    </message>
    <message>
        <source>Note Slider Labels</source>
        <translation>音符滑桿標籤</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>音名</translation>
    </message>
    <message>
        <source>Hide middle labels</source>
        <translation>隱藏中間標籤</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>透明度：</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Undertone octaves only</source>
        <translation>僅八度下泛音</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>吸附</translation>
    </message>
    <message>
        <source>No snapping</source>
        <translation>不吸附</translation>
    </message>
    <message>
        <source>Snap to nearest piano note</source>
        <translation>吸附到最近的鋼琴音</translation>
    </message>
    <message>
        <source>Snap to nearest peak in spectrum</source>
        <translation>吸附到頻譜中最近的峰值</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Highlight note borders</source>
        <translation>突出顯示音符邊界</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Play sliders during playback</source>
        <translation>播放時播放滑桿</translation>
    </message>
    <message>
        <source>Play top labels</source>
        <translation>播放頂部標籤</translation>
    </message>
    <message>
        <source>Play bottom labels</source>
        <translation>播放底部標籤</translation>
    </message>
    <message>
        <source>Play multiple sliders in stereo</source>
        <translation>以立體聲播放多個滑桿</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>Set single slider when playing tones in other view</source>
        <translation>在另一個檢視中播放音時設定單個滑桿</translation>
    </message>
    <message>
        <source>Piano sets active note slider</source>
        <translation>鍵盤設定活動音符滑桿</translation>
    </message>
</context>
<context>
    <name>SpectrogramPeaksSettings</name>
    <message>
        <source>Peaks</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Display peaks on Spectrogram</source>
        <translation>在聲譜圖上顯示峰值</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>Frequency Range:</source>
        <translation>頻率範圍：</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Use smoothed curves</source>
        <translation>使用平滑曲線</translation>
    </message>
    <message>
        <source>Number of Peaks:</source>
        <translation>峰值數量：</translation>
    </message>
    <message>
        <source>Min Intensity:</source>
        <translation>最低強度：</translation>
    </message>
    <message>
        <source>Mark the strongest spectral peaks of each analysis frame on the Spectrogram.</source>
        <translation>在聲譜圖上標出每個分析影格中最強的頻譜峰值。</translation>
    </message>
    <message>
        <source>Number of strongest spectral peaks to detect per analysis frame.</source>
        <translation>每個分析影格要偵測的最強頻譜峰值數量。</translation>
    </message>
    <message>
        <source>Minimum peak intensity in dB. Spectral peaks below this level are ignored.</source>
        <translation>峰值的最低強度 (dB)。低於此電平的頻譜峰值將被忽略。</translation>
    </message>
    <message>
        <source>Lowest frequency to consider when detecting peaks.</source>
        <translation>偵測峰值時考慮的最低頻率。</translation>
    </message>
    <message>
        <source>Highest frequency to consider when detecting peaks.</source>
        <translation>偵測峰值時考慮的最高頻率。</translation>
    </message>
</context>
<context>
    <name>StringTableQt</name>
    <message>
        <source>Mono</source>
        <translation>單聲道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source>%i channels</source>
        <translation>%i 個聲道</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>%.1f %s remaining (%s)</source>
        <translation>剩餘 %.1f %s (%s)</translation>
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
        <translation>%d 小時 %d 分鐘</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation>1 小時 %d 分鐘</translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation>%d 分鐘</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 位元</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 位元</translation>
    </message>
    <message>
        <source>32 bit integer</source>
        <translation>32 位元整數</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 位元浮點</translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation>刪除 %s - %s</translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation>裁剪到 %s - %s</translation>
    </message>
    <message>
        <source>Crop segments to initial %s</source>
        <translation>將片段裁剪到初始 %s</translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation>剪下 %s - %s</translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation>複製 %s - %s</translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation>貼上到 %s</translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation>覆蓋貼上 %s - %s</translation>
    </message>
    <message>
        <source>Paste overlay items</source>
        <translation>貼上疊加項</translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation>錄音 %s - %s</translation>
    </message>
    <message>
        <source>take %d</source>
        <translation>第 %d 次錄音</translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation>靜音 %s - %s</translation>
    </message>
    <message>
        <source>Reverse %s - %s</source>
        <translation>反轉 %s - %s</translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation>正規化 %s - %s</translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation>應用頻譜濾波器 %s - %s</translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation>淡入 %s - %s</translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation>淡出 %s - %s</translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation>在 %s 插入靜音</translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation>在 %s 插入生成的聲音</translation>
    </message>
    <message>
        <source>Inserting generated sound</source>
        <translation>正在插入生成的聲音</translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation>聲音 %d</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>新增第二條音軌</translation>
    </message>
    <message>
        <source>Remove added audio track</source>
        <translation>移除新增的音軌</translation>
    </message>
    <message>
        <source>Adjust track offset</source>
        <translation>調整音軌偏移</translation>
    </message>
    <message>
        <source>Normalizing sound</source>
        <translation>正在正規化聲音</translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation>更改標記文字</translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation>新增新標記</translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation>刪除所選標記</translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation>合併所選標記</translation>
    </message>
    <message>
        <source>Add markers from selected sliders</source>
        <translation>從所選滑桿新增標記</translation>
    </message>
    <message>
        <source>Insert note slider</source>
        <translation>插入音符滑桿</translation>
    </message>
    <message>
        <source>Delete note slider</source>
        <translation>刪除音符滑桿</translation>
    </message>
    <message>
        <source>Delete selected note sliders</source>
        <translation>刪除所選音符滑桿</translation>
    </message>
    <message>
        <source>Change note slider frequency</source>
        <translation>更改音符滑桿頻率</translation>
    </message>
    <message>
        <source>Move note slider</source>
        <translation>移動音符滑桿</translation>
    </message>
    <message>
        <source>Resize note slider</source>
        <translation>調整音符滑桿大小</translation>
    </message>
    <message>
        <source>Space note sliders evenly</source>
        <translation>均勻分佈音符滑桿</translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation>更改泛音數量</translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation>更改下泛音數量</translation>
    </message>
    <message>
        <source>Create Note Sliders from Analysis</source>
        <translation>根據分析建立音符滑桿</translation>
    </message>
    <message>
        <source>Load note slider layout</source>
        <translation>載入音符滑桿佈局</translation>
    </message>
    <message>
        <source>Import MIDI file as notes</source>
        <translation>將 MIDI 檔案匯入為音符</translation>
    </message>
    <message>
        <source>Cannot paste between files with different channel counts or sampling rates.</source>
        <translation>無法在聲道數或取樣率不同的檔案之間貼上。</translation>
    </message>
    <message>
        <source>There is not enough display memory for a window of this size.
Close other applications or lower the screen resolution.</source>
        <translation>顯示記憶體不足，無法容納此大小的視窗。
請關閉其他應用程式或降低螢幕解析度。</translation>
    </message>
    <message>
        <source>The target file &quot;%1&quot; could not be created.</source>
        <translation>無法建立目標檔案「%1」。</translation>
    </message>
    <message>
        <source>Access to microphone denied.</source>
        <translation>麥克風存取遭拒。</translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation>檔案太大，無法開啟。</translation>
    </message>
    <message>
        <source>Files with more than two channels cannot be opened. Only mono and stereo are supported.</source>
        <translation>無法開啟超過兩個聲道的檔案。僅支援單聲道和立體聲。</translation>
    </message>
    <message>
        <source>The file tsyMetaData.db is from an old version of this software and is incompatible with this version.</source>
        <translation>檔案 tsyMetaData.db 來自本軟體的舊版本，與此版本不相容。</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation>正在將檔案載入到記憶體</translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation>正在編碼壓縮檔案</translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation>沒有播放裝置，無法開始播放。</translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation>沒有錄音裝置，無法錄音。</translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation>正在下載影片</translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation>正在將檔案內容寫入磁碟</translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation>正在解碼壓縮檔案</translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation>正在載入峰值資料</translation>
    </message>
    <message>
        <source>Build pitch cache</source>
        <translation>構建音高快取</translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation>%s-%s / %i-%i Hz; %s</translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation>匯入的設定檔</translation>
    </message>
    <message>
        <source>many components</source>
        <translation>許多元件</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>頻率刻度</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>時間縮放</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>分析器檢視</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>內部窗口布局</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation>所有使用者設定</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>頻譜色彩對應表</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>字型和顏色</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>滑桿設定</translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation>滑桿佈局</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>尺規和濾波器</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>分析器設定</translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation>基頻範圍</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>統計面板</translation>
    </message>
    <message>
        <source>Outer Window Layout</source>
        <translation>外部窗口布局</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>指標與選擇</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>音符</translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation>無 MIDI 輸入</translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation>無 MIDI 輸出</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>音高：</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>游標：</translation>
    </message>
    <message>
        <source>Spectrum:</source>
        <translation>頻譜：</translation>
    </message>
    <message>
        <source>Spectrogram:</source>
        <translation>聲譜圖：</translation>
    </message>
    <message>
        <source>Spectrum (smoothed):</source>
        <translation>頻譜 (平滑)：</translation>
    </message>
    <message>
        <source>LTAS:</source>
        <translation>LTAS：</translation>
    </message>
    <message>
        <source>LTAS (smoothed):</source>
        <translation>LTAS (平滑)：</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot;:</source>
        <translation>標記「%1」：</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot; (smoothed):</source>
        <translation>標記「%1」 (平滑)：</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>頻譜峰值</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>諧波</translation>
    </message>
    <message>
        <source>Marked Frequencies</source>
        <translation>標記的頻率</translation>
    </message>
    <message>
        <source>Time Position:</source>
        <translation>時間位置：</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt;</source>
        <translation>&lt;strong&gt;選取範圍：&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation>&lt;strong&gt;長度：&lt;/strong&gt; %.3fs</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation>&lt;strong&gt;週期：&lt;/strong&gt; %.3fs (&lt;strong&gt;頻率：&lt;/strong&gt; %.2f Hz)</translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;</source>
        <translation>長時平均頻譜：&lt;br/&gt;&lt;strong&gt;標記&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation>行星音</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>單聲道</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>混合立體聲</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>左立體聲聲道</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>右立體聲聲道</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>音訊在左；EGG 在右</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG 在左；音訊在右</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>顯示 %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>錄製 %1</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>選擇臨時資料夾</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation>所選臨時資料夾「%s」不存在。
要建立它嗎？</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation>無法建立資料夾「%s」。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation>你的音效卡不支援所選的錄音格式。
請選擇其他格式。</translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation>純正弦波</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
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
        <translation>高斯</translation>
    </message>
    <message>
        <source>(%i points per transform)</source>
        <translation>(每次變換 %i 點)</translation>
    </message>
    <message>
        <source>%1 ms, %2 samples</source>
        <translation>%1 ms，%2 個取樣點</translation>
    </message>
    <message>
        <source>Helmholtz (C2-C,c-c5, Concert A = a1)</source>
        <translation>亥姆霍茲 (C2-C,c-c5，標準音 A = a1)</translation>
    </message>
    <message>
        <source>Scientific (C0-C7, Concert A = A4)</source>
        <translation>科學音高 (C0-C7，標準音 A = A4)</translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation>88 鍵鋼琴 (A1-C88，標準音 A = A49)</translation>
    </message>
    <message>
        <source>Solfège - do re mi fa sol la si</source>
        <translation>唱名 - do re mi fa sol la si</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation>波形使用分貝</translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation>使用對稱波形</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>刻度</translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation>使用縱向刻度標籤</translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation>僅顯示刻度單位 (如 Hz 或 dB)</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>標記</translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation>在時間軸上繪製標記頭</translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation>在聲譜圖上方顯示標記。</translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation>初始時間範圍 (秒)</translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation>固定時間軸範圍 (分鐘)</translation>
    </message>
    <message>
        <source>Initial number of note sliders</source>
        <translation>初始音符滑桿數量</translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation>在頂部顯示時間軸</translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation>頻譜背景線的分貝間距</translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation>正規化頻譜的分貝範圍</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄音</translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation>每次錄音後插入靜音 (秒)</translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation>程式啟動時自動開始錄音</translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation>在此分鐘數後清除錄音並重新開始</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>訊號產生器</translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation>錄音時播放訊號</translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation>波形輸出裝置</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>頻率 (Hz)</translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation>訊號相位比</translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation>游標線</translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation>顯示時間游標線</translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation>顯示播放游標線</translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation>顯示頻率游標線</translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation>顯示強度游標線</translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation>在十字準線上顯示時間範圍</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>母音圖</translation>
    </message>
    <message>
        <source>fR1 Min (Hz)</source>
        <translation>fR1 最小 (Hz)</translation>
    </message>
    <message>
        <source>fR1 Max (Hz)</source>
        <translation>fR1 最大 (Hz)</translation>
    </message>
    <message>
        <source>fR2 Min (Hz)</source>
        <translation>fR2 最小 (Hz)</translation>
    </message>
    <message>
        <source>fR2 Max (Hz)</source>
        <translation>fR2 最大 (Hz)</translation>
    </message>
    <message>
        <source>Show harmonic vowels</source>
        <translation>顯示諧波母音</translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation>音訊效能</translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation>啟用 WASAPI 音訊 API</translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation>錄音延遲 (ms)</translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation>檔案播放延遲 (ms)</translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation>淡入/淡出時長 (ms)</translation>
    </message>
    <message>
        <source>Sound Generator</source>
        <translation>聲音產生器</translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation>播放延遲 (ms)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation>啟動時重新開啟上次工作階段</translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation>要快取的未壓縮檔案數</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>自動檢查更新</translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation>輸入電平表</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>啟用監聽</translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation>顯示範圍 (dB)</translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation>每秒最多更新次數</translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation>峰值歷史 (秒)</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation>顯示歌唱音域</translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation>顯示譜線和譜號</translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation>音分半徑</translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation>重複所有八度</translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation>在滑桿標籤上顯示音分差</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>週期加八度</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>八度</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>The keyboard shortcut &quot;%1&quot; is already used by &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>鍵盤快速鍵「%1」已被「%2」使用。
改為分配給「%3」嗎？</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>正在儲存檔案</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>正在開啟檔案</translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation>未找到頻譜峰值。</translation>
    </message>
    <message>
        <source>%1 updates / second (%2 ms, %3 samples)</source>
        <translation>%1 次更新/秒 (%2 ms，%3 個取樣點)</translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation>內建軟體合成器</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>檔案為空。</translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation>請將聲道顯示更改為「L:Audio R:EGG」或「L:EGG R:Audio」以檢視 EGG 內容。</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>不適用</translation>
    </message>
    <message>
        <source>Mean Pitch:</source>
        <translation>平均音高：</translation>
    </message>
    <message>
        <source>Mean Pitch at pos:</source>
        <translation>位置處平均音高：</translation>
    </message>
    <message>
        <source>Mean Vibrato Rate:</source>
        <translation>平均顫音速率：</translation>
    </message>
    <message>
        <source>Mean Vibrato Extent:</source>
        <translation>平均顫音幅度：</translation>
    </message>
    <message>
        <source>Vibrato Rate:</source>
        <translation>顫音速率：</translation>
    </message>
    <message>
        <source>Vibrato Extent:</source>
        <translation>顫音幅度：</translation>
    </message>
    <message>
        <source>Vibrato Jitter:</source>
        <translation>顫音訊率微擾：</translation>
    </message>
    <message>
        <source>Vibrato Shimmer</source>
        <translation>顫音振幅微擾</translation>
    </message>
</context>
<context>
    <name>SystemCheckDialog</name>
    <message>
        <source>Checking the devices</source>
        <translation>正在檢查裝置</translation>
    </message>
    <message>
        <source>Recording test %1 of %2</source>
        <translation>錄音測試 %1 / %2</translation>
    </message>
    <message>
        <source>System Check</source>
        <translation>系統檢查</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tools that measure how well this computer handles real-time audio and video.&lt;/p&gt;&lt;p&gt;Only needed when technical support asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;用於測量此電腦處理實時音訊和影片能力的工具。&lt;/p&gt;&lt;p&gt;僅在技術支援要求時需要。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>簡介</translation>
    </message>
    <message>
        <source>Benchmarks:</source>
        <translation>基準測試：</translation>
    </message>
    <message>
        <source>CPU Benchmark</source>
        <translation>CPU 基準測試</translation>
    </message>
    <message>
        <source>Input Devices:</source>
        <translation>輸入裝置：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>時長：</translation>
    </message>
    <message>
        <source>Recording Timing</source>
        <translation>錄音時序</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Run Tests</source>
        <translation>執行測試</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>單聲道</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>立體聲</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>Text Viewer</source>
        <translation>文字檢視器</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation>基頻 &amp;&amp; 泛音</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>調製</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>共振</translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation>生成聲音</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>設定檔：</translation>
    </message>
    <message>
        <source>Load a predefined or saved settings profile.</source>
        <translation>載入預定義或已儲存的設定設定檔。</translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation>已儲存的設定檔</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>管理設定檔</translation>
    </message>
    <message>
        <source>Reload the last selected profile.</source>
        <translation>重新載入上次選擇的設定檔。</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>透明度：</translation>
    </message>
    <message>
        <source>Make the Sound Generator transparent.</source>
        <translation>使聲音產生器透明。</translation>
    </message>
    <message>
        <source>Set the amount of transparency for the Sound Generator.</source>
        <translation>設定聲音產生器的透明度。</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>時長：</translation>
    </message>
    <message>
        <source>Specify the duration of the generated sound.</source>
        <translation>指定生成聲音的時長。</translation>
    </message>
    <message>
        <source>Live playback</source>
        <translation>實時播放</translation>
    </message>
    <message>
        <source>Play the sound as soon as it is generated.</source>
        <translation>聲音生成後立即播放。</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Generate the sound and append it to the recording.</source>
        <translation>生成聲音並追加到錄音末尾。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新載入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Is read-only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>Import / Export…</source>
        <translation>匯入 / 匯出…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot;</source>
        <translation>重新載入「%1」</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation>設定檔「%1」包含的共振將覆蓋你目前的共振。</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>你想怎麼做？</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>保留目前</translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation>從設定檔載入</translation>
    </message>
    <message>
        <source>Save current settings into a profile</source>
        <translation>將目前設定儲存到設定檔</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorFundamental</name>
    <message>
        <source>Constant Pitch</source>
        <translation>恆定音高</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>單步</translation>
    </message>
    <message>
        <source>Use note sliders</source>
        <translation>使用音符滑桿</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>大三和絃</translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation>大調音階</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>小三和絃</translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation>小調音階</translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation>五度 + 四度</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>音程</translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation>掃頻 (線性)</translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation>掃頻 (對數)</translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation>半音步進</translation>
    </message>
    <message>
        <source>Click Track</source>
        <translation>節拍音軌</translation>
    </message>
    <message>
        <source>Match harmonics of current spectrum</source>
        <translation>匹配目前頻譜的諧波</translation>
    </message>
    <message>
        <source>Resonances are applied</source>
        <translation>已應用共振</translation>
    </message>
    <message>
        <source>Read the notes from your note sliders into the list below, and use them as the pitch sequence for playback.</source>
        <translation>將音符滑桿中的音符讀入下方列表，並用作播放的音高序列。</translation>
    </message>
    <message>
        <source>Fundamental &amp; Overtones</source>
        <translation>基頻與泛音</translation>
    </message>
    <message>
        <source>The waveform the sound is built from.</source>
        <translation>構成聲音的波形。</translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation>白噪聲 (氣息聲)：</translation>
    </message>
    <message>
        <source>Amount of white noise, for example to simulate a breathy voice.</source>
        <translation>白噪聲的量，例如用於模擬氣息聲。</translation>
    </message>
    <message>
        <source>Fundamental:</source>
        <translation>基頻：</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>音高</translation>
    </message>
    <message>
        <source>Select the movement of the pitch between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>選擇音高在&lt;b&gt;起始&lt;/b&gt;音與&lt;b&gt;結束&lt;/b&gt;音之間的運動方式。</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>平滑度：</translation>
    </message>
    <message>
        <source>How gradually the pitch moves from one note to the next.</source>
        <translation>音高從一個音過渡到下一個音的緩慢程度。</translation>
    </message>
    <message>
        <source>Load from Note Sliders</source>
        <translation>從音符滑桿載入</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>返回起點</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; note after reaching the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>到達&lt;b&gt;結束&lt;/b&gt;音後回到&lt;b&gt;起始&lt;/b&gt;音。</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>型別：</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>從：</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>音符：</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>頻率：</translation>
    </message>
    <message>
        <source>Set note from which the pitch movement starts.</source>
        <translation>設定音高運動開始的音符。</translation>
    </message>
    <message>
        <source>Set the note where the pitch movement ends.</source>
        <translation>設定音高運動結束的音符。</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement starts.</source>
        <translation>設定音高運動開始的頻率。</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement ends.</source>
        <translation>設定音高運動結束的頻率。</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>交換起止</translation>
    </message>
    <message>
        <source>One octave</source>
        <translation>一個八度</translation>
    </message>
    <message>
        <source>The pitch movement spans exactly one octave.</source>
        <translation>音高運動恰好跨越一個八度。</translation>
    </message>
    <message>
        <source>Add slider for each note</source>
        <translation>為每個音符新增滑桿</translation>
    </message>
    <message>
        <source>Insert a note slider for each generated note.</source>
        <translation>為每個生成的音符插入一個音符滑桿。</translation>
    </message>
    <message>
        <source>Tempo (Beats per Minute):</source>
        <translation>速度 (每分鐘拍數)：</translation>
    </message>
    <message>
        <source>Beats per Measure:</source>
        <translation>每小節拍數：</translation>
    </message>
    <message>
        <source>Minimum Click Duration:</source>
        <translation>最短滴答時長：</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>諧波</translation>
    </message>
    <message>
        <source>Number of overtones: from 1 (the fundamental only) to all below the maximum frequency.</source>
        <translation>泛音數量：從 1 (僅基頻) 到低於最高頻率的全部。</translation>
    </message>
    <message>
        <source>Distance or ratio between successive overtones.</source>
        <translation>相鄰泛音之間的間距或比率。</translation>
    </message>
    <message>
        <source>Intensity change between successive overtones, in dB. 0: all equally loud; negative: higher overtones are quieter.</source>
        <translation>相鄰泛音之間的強度變化 (dB)。0：全部同樣響；負值：越高的泛音越輕。</translation>
    </message>
    <message>
        <source>Specify the change of intensity (in dB) of successive overtones.</source>
        <translation>指定相鄰泛音的強度變化 (dB)。</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>數量：</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>間距：</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>振幅：</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>正弦波</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>白噪聲</translation>
    </message>
    <message>
        <source>Specify max amount:</source>
        <translation>指定最大量：</translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation>直到最大</translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation>直到頻率：</translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation>諧波列</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>八度</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>乘以：</translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation>基頻係數：</translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation>傾斜 (dB/八度)：</translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation>dB/泛音：</translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation>每八度強度減半</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平直</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定義</translation>
    </message>
    <message>
        <source>Strong click:</source>
        <translation>強拍滴答：</translation>
    </message>
    <message>
        <source>Weak click:</source>
        <translation>弱拍滴答：</translation>
    </message>
    <message>
        <source>Add overtones up to this frequency (or half the sampling rate, whichever is lower).</source>
        <translation>新增泛音直到此頻率 (或取樣率的一半，取較低者)。</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 2.0 gives octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;係數為 2.0 時得到八度。&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 1.0 gives the harmonic series.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;係數為 1.0 時得到諧波列。&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Create some note sliders, then click &quot;Load from note sliders&quot; to import them.</source>
        <translation>先建立一些音符滑桿，然後點選「從音符滑桿載入」匯入它們。</translation>
    </message>
    <message>
        <source>Match harmonics</source>
        <translation>匹配諧波</translation>
    </message>
    <message>
        <source>To match the harmonics, show the spectrum and place the cursor on a pitch.</source>
        <translation>要匹配諧波，請顯示頻譜並將游標放在某個音高上。</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Apply modifiers to the pitch of the generated sound.</source>
        <translation>對生成聲音的音高應用修飾。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>對&lt;b&gt;音高&lt;/b&gt;應用&lt;b&gt;不規則性&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>對&lt;b&gt;音高&lt;/b&gt;應用&lt;b&gt;正弦波&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>對應用於&lt;b&gt;音高&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;頻率&lt;/b&gt;應用修飾。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>對應用於&lt;b&gt;音高&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;頻率&lt;/b&gt;應用&lt;b&gt;漸變&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>對應用於&lt;b&gt;音高&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;頻率&lt;/b&gt;應用&lt;b&gt;不規則性&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>對應用於&lt;b&gt;音高&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;頻率&lt;/b&gt;應用&lt;b&gt;正弦波&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>對應用於&lt;b&gt;音高&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;應用修飾。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>對應用於&lt;b&gt;音高&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;應用&lt;b&gt;漸變&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>對應用於&lt;b&gt;音高&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;應用&lt;b&gt;不規則性&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>對應用於&lt;b&gt;音高&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;應用&lt;b&gt;正弦波&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>How the volume of the generated sound is normalized.</source>
        <translation>生成聲音的音量如何正規化。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>對&lt;b&gt;音量&lt;/b&gt;應用&lt;b&gt;漸變&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>對&lt;b&gt;音量&lt;/b&gt;應用&lt;b&gt;不規則性&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>對&lt;b&gt;音量&lt;/b&gt;應用&lt;b&gt;正弦波&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>對應用於&lt;b&gt;音量&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;頻率&lt;/b&gt;應用修飾。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>對應用於&lt;b&gt;音量&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;頻率&lt;/b&gt;應用&lt;b&gt;漸變&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>對應用於&lt;b&gt;音量&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;頻率&lt;/b&gt;應用&lt;b&gt;不規則性&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>對應用於&lt;b&gt;音量&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;頻率&lt;/b&gt;應用&lt;b&gt;正弦波&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>對應用於&lt;b&gt;音量&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;應用修飾。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>對應用於&lt;b&gt;音量&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;應用&lt;b&gt;漸變&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>對應用於&lt;b&gt;音量&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;應用&lt;b&gt;不規則性&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>對應用於&lt;b&gt;音量&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;應用&lt;b&gt;正弦波&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation>鐘形曲線</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>階梯</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>調製</translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation>修飾：</translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation>全部取消勾選</translation>
    </message>
    <message>
        <source>Check a modifier to apply it to the generated sound, and select it to change its settings.</source>
        <translation>勾選修飾可將其應用於生成的聲音，選中它可更改其設定。</translation>
    </message>
    <message>
        <source>Frequency of the generated coherent noise.</source>
        <translation>生成的相干噪聲的頻率。</translation>
    </message>
    <message>
        <source>Maximum change caused by the noise: in cents for a frequency (1 octave = 1200 cents), in percent for an amplitude.</source>
        <translation>噪聲引起的最大變化：頻率以音分計 (1 八度 = 1200 音分)，振幅以百分比計。</translation>
    </message>
    <message>
        <source>Number of overtones of the noise, for example to combine low and high frequency noise.</source>
        <translation>噪聲的泛音數量，例如用於組合低頻和高頻噪聲。</translation>
    </message>
    <message>
        <source>Frequency ratio of successive overtones, like &lt;b&gt;multiply by&lt;/b&gt; for the fundamental.</source>
        <translation>相鄰泛音的頻率比，類似基頻的&lt;b&gt;乘以&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Intensity change from one noise overtone to the next, in dB, like &lt;b&gt;dB / Overtone&lt;/b&gt; for the fundamental.</source>
        <translation>噪聲泛音之間的強度變化 (dB)，類似基頻的&lt;b&gt;dB / 泛音&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>頻率：</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>範圍：</translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation>泛音：</translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation>空隙度：</translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation>dB 差：</translation>
    </message>
    <message>
        <source>Frequency of the generated sine wave.</source>
        <translation>生成的正弦波的頻率。</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>振幅：</translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; values.</source>
        <translation>選擇漸變曲線在&lt;b&gt;起始&lt;/b&gt;值與&lt;b&gt;結束&lt;/b&gt;值之間的運動方式。</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>返回起點</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; value after reaching the &lt;b&gt;to&lt;/b&gt; value.</source>
        <translation>到達&lt;b&gt;結束&lt;/b&gt;值後回到&lt;b&gt;起始&lt;/b&gt;值。</translation>
    </message>
    <message>
        <source>Lin (%)</source>
        <translation>線性 (%)</translation>
    </message>
    <message>
        <source>Linear: percent of the value; 100% leaves it unchanged.</source>
        <translation>線性：值的百分比；100% 表示不變。</translation>
    </message>
    <message>
        <source>Logarithmic: dB for the volume, cents for a frequency.</source>
        <translation>對數：音量以 dB 計，頻率以音分計。</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve starts.</source>
        <translation>設定漸變曲線開始的值。</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve ends.</source>
        <translation>設定漸變曲線結束的值。</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>交換起止</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>步數：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>The size of each step, in the unit of &lt;b&gt;from&lt;/b&gt; and &lt;b&gt;to&lt;/b&gt;.</source>
        <translation>每一步的大小，單位與&lt;b&gt;起始&lt;/b&gt;和&lt;b&gt;結束&lt;/b&gt;相同。</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>型別：</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>縮放：</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>從：</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Effective Range:</source>
        <translation>有效範圍：</translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation>在共振濾波器之前正規化</translation>
    </message>
    <message>
        <source>Compare resonance settings by their relative strength. Start with a low level, such as -40 dB, to avoid clipping.</source>
        <translation>按相對強度比較共振設定。請從較低電平開始，例如 -40 dB，以避免削波。</translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation>在共振濾波器之後正規化</translation>
    </message>
    <message>
        <source>Don&apos;t normalize</source>
        <translation>不正規化</translation>
    </message>
    <message>
        <source>Target level of the normalization, in dB.</source>
        <translation>正規化的目標電平 (dB)。</translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation>壓縮動態範圍</translation>
    </message>
    <message>
        <source>Normalize the volume over the interval below.</source>
        <translation>在下方的時間間隔內正規化音量。</translation>
    </message>
    <message>
        <source>Time over which the volume is normalized: short flattens the volume, long keeps the dynamics.</source>
        <translation>音量正規化的時間：短則音量趨平，長則保留強弱變化。</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>電平：</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>間隔：</translation>
    </message>
    <message>
        <source>Frequency (Pitch)</source>
        <translation>頻率 (音高)</translation>
    </message>
    <message>
        <source>Amplitude (Volume)</source>
        <translation>振幅 (音量)</translation>
    </message>
    <message>
        <source>Irregularity</source>
        <translation>不規則性</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>正弦波</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>振幅</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>漸變</translation>
    </message>
    <message>
        <source>How far the frequency goes up and down, in cents (1 octave = 1200 cents).</source>
        <translation>頻率上下變化的幅度，以音分計 (1 八度 = 1200 音分)。</translation>
    </message>
    <message>
        <source>How far the volume goes up and down, in dB.</source>
        <translation>音量上下變化的幅度，以 dB 計。</translation>
    </message>
    <message>
        <source>How far the amplitude goes up and down, in percent.</source>
        <translation>振幅上下變化的幅度，以百分比計。</translation>
    </message>
    <message>
        <source>Steps (from pitch):</source>
        <translation>步數 (來自音高)：</translation>
    </message>
    <message>
        <source>Number of steps is determined by the Fundamental Pitch Type.</source>
        <translation>步數由基頻音高型別決定。</translation>
    </message>
    <message>
        <source>Number of discrete steps in the gradient.</source>
        <translation>漸變中離散步的數量。</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>音分</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>log (%1)</source>
        <translation>對數 (%1)</translation>
    </message>
    <message>
        <source>%1 dB to %2 dB</source>
        <translation>%1 dB 至 %2 dB</translation>
    </message>
    <message>
        <source>%1 cent to %2 cent</source>
        <translation>%1 音分至 %2 音分</translation>
    </message>
    <message>
        <source>(%1 Hz to %2 Hz)</source>
        <translation>(%1 Hz 至 %2 Hz)</translation>
    </message>
    <message>
        <source>%1% to %2%</source>
        <translation>%1% 至 %2%</translation>
    </message>
    <message>
        <source>(%1 to %2 dB)</source>
        <translation>(%1 至 %2 dB)</translation>
    </message>
    <message>
        <source>(%1 cent to %2 cent)</source>
        <translation>(%1 音分至 %2 音分)</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorProfiles</name>
    <message>
        <source>Imported the profile &quot;%1&quot;.</source>
        <translation>已匯入設定檔「%1」。</translation>
    </message>
    <message>
        <source>Imported %1 profiles.</source>
        <translation>已匯入 %1 個設定檔。</translation>
    </message>
    <message>
        <source>%1 items were skipped because they already exist.</source>
        <translation>已略過 %1 個已存在的項目。</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>錯誤：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Generator Profiles</source>
        <translation>產生器設定檔</translation>
    </message>
    <message>
        <source>Import profiles from a file.</source>
        <translation>從檔案匯入設定檔。</translation>
    </message>
    <message>
        <source>Export selected profiles to a file.</source>
        <translation>將所選設定檔匯出到檔案。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>開啟此對話方塊的線上手冊。</translation>
    </message>
    <message>
        <source>Selected: &quot;%1&quot;</source>
        <translation>已選擇：「%1」</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>已選擇 %1 項</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>未選擇任何項</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>確認刪除</translation>
    </message>
    <message>
        <source>Delete selected %1 profiles?</source>
        <translation>刪除所選的 %1 個設定檔嗎？</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>刪除「%1」？</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>匯出檔案</translation>
    </message>
    <message>
        <source>Export Profiles</source>
        <translation>匯出設定檔</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>匯入檔案</translation>
    </message>
    <message>
        <source>Profile Import</source>
        <translation>設定檔匯入</translation>
    </message>
    <message>
        <source>No profiles were imported. The file may have been invalid or empty.</source>
        <translation>未匯入任何設定檔。檔案可能無效或為空。</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorResonances</name>
    <message>
        <source>&lt;p&gt;To create resonance path nodes, click the %1 icon, then the &lt;b&gt;Vowel Chart&lt;/b&gt;. Click a node to set its resonances.&lt;/p&gt;</source>
        <translation>&lt;p&gt;要建立共振路徑節點，請點選 %1 圖示，然後點選&lt;b&gt;母音圖&lt;/b&gt;。點選節點可設定其共振。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Match smoothed spectrum</source>
        <translation>匹配平滑頻譜</translation>
    </message>
    <message>
        <source>Load default resonances</source>
        <translation>載入預設共振</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>重置頻寬</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>重置增益</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>共振</translation>
    </message>
    <message>
        <source>Apply resonances</source>
        <translation>應用共振</translation>
    </message>
    <message>
        <source>Filter the generated sound through these resonances.</source>
        <translation>讓生成的聲音透過這些共振進行濾波。</translation>
    </message>
    <message>
        <source>Show Vowel Chart</source>
        <translation>顯示母音圖</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>時間軸</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>已選擇：</translation>
    </message>
    <message>
        <source>(5.0 s)</source>
        <translation>(5.0 秒)</translation>
    </message>
    <message>
        <source>Transition Smoothness:</source>
        <translation>過渡平滑度：</translation>
    </message>
    <message>
        <source>How gradually the resonances change from this node to the next.</source>
        <translation>共振從此節點變化到下一個節點的緩慢程度。</translation>
    </message>
    <message>
        <source>Load Pitch Steps</source>
        <translation>載入音高步進</translation>
    </message>
    <message>
        <source>Show resonance curve</source>
        <translation>顯示共振曲線</translation>
    </message>
    <message>
        <source>Show rulers for the resonances on the Frequency Scale; drag them to change the resonances.</source>
        <translation>在頻率刻度上顯示共振的尺規；拖曳它們可更改共振。</translation>
    </message>
    <message>
        <source>Manage Resonances</source>
        <translation>管理共振</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>To use this button, select a stepwise fundamental pitch type.</source>
        <translation>要使用此按鈕，請選擇一種分步的基頻音高型別。</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorSettings</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>取樣率：</translation>
    </message>
    <message>
        <source>Resonance Intensity Scale</source>
        <translation>共振強度刻度</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>上限：</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>範圍：</translation>
    </message>
</context>
<context>
    <name>TrackpadDialog</name>
    <message>
        <source>Zoom the axis you pinch along: horizontal for time, vertical for frequency, diagonal for both.</source>
        <translation>縮放你捏合方向的軸：水平為時間，垂直為頻率，對角為兩者。</translation>
    </message>
    <message>
        <source>Ignore the pinch direction and zoom the primary axis, like the mouse wheel.</source>
        <translation>忽略捏合方向，像滑鼠滾輪一樣縮放主軸。</translation>
    </message>
    <message>
        <source>While pinching or scrolling, show an arrow over the view that names what the gesture changes.</source>
        <translation>捏合或捲動時，在檢視上方顯示一個箭頭，說明手勢改變的內容。</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pinch sensitivity: %1%</source>
        <translation>捏合靈敏度：%1%</translation>
    </message>
    <message>
        <source>Zoom the axis you pinch along</source>
        <translation>縮放捏合方向的軸</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: a horizontal pinch then zooms the vertical axis, and a vertical pinch the horizontal one.</source>
        <translation>捏合時按住 %1 可縮放另一個軸：此時水平捏合縮放縱軸，垂直捏合縮放橫軸。</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>縮放主軸</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: frequency on the spectrogram, intensity on the spectrum.</source>
        <translation>捏合時按住 %1 可縮放另一個軸：聲譜圖上為頻率，頻譜上為強度。</translation>
    </message>
</context>
<context>
    <name>TrackpadForm</name>
    <message>
        <source>Trackpad</source>
        <translation>觸控板</translation>
    </message>
    <message>
        <source>Pinch to Zoom</source>
        <translation>捏合縮放</translation>
    </message>
    <message>
        <source>Pinch to zoom is turned off in System Settings › Trackpad › Scroll &amp; Zoom, so pinching has no effect here.</source>
        <translation>「系統設定 › 觸控板 › 捲動與縮放」中已關閉捏合縮放，因此在這裡捏合無效。</translation>
    </message>
    <message>
        <source>Directional pinch</source>
        <translation>定向捏合</translation>
    </message>
    <message>
        <source>distinguish vertical, horizontal, and diagonal pinch</source>
        <translation>區分垂直、水平和對角捏合</translation>
    </message>
    <message>
        <source>Simple pinch</source>
        <translation>簡單捏合</translation>
    </message>
    <message>
        <source>any pinch zooms the primary axis</source>
        <translation>任何捏合都縮放主軸</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>靈敏度</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>鍵盤修飾鍵</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>捏合</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(無修飾鍵)</translation>
    </message>
    <message>
        <source>Zoom the other axis</source>
        <translation>縮放另一個軸</translation>
    </message>
    <message>
        <source>Gesture Help</source>
        <translation>手勢說明</translation>
    </message>
    <message>
        <source>Show help overlay</source>
        <translation>顯示說明疊加層</translation>
    </message>
    <message>
        <source>(also on the Help menu)</source>
        <translation>(也在「說明」選單中)</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>恢復預設值</translation>
    </message>
</context>
<context>
    <name>TrevalonGraphView</name>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation>所選檔案為唯讀，無法修改。
請選擇其他名稱。</translation>
    </message>
    <message>
        <source>Saving as a Project</source>
        <translation>儲存為專案</translation>
    </message>
    <message>
        <source>Your edits are kept in a project, so your original file stays untouched and you can keep editing.</source>
        <translation>你的編輯儲存在專案中，因此原始檔案保持不變，並且可以繼續編輯。</translation>
    </message>
    <message>
        <source>To create a finished video file you can share, use the Export Video command.</source>
        <translation>要建立可分享的成品影片檔案，請使用「匯出影片」指令。</translation>
    </message>
    <message>
        <source>To create a finished audio file you can share, use the Export Audio command.</source>
        <translation>要建立可分享的成品音訊檔案，請使用「匯出音訊」指令。</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - 無壓縮 (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - 無失真壓縮 (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - 有失真壓縮 (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - 有失真壓縮 (*.ogg *.oga)</translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message numerus="yes">
        <source>Redo %n action(s)</source>
        <translation>
            <numerusform>重做 %n 個操作</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo %n action(s)</source>
        <translation>
            <numerusform>復原 %n 個操作</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>You are up to date: no newer version is available.</source>
        <translation>已是最新：沒有更新的版本。</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>版本 %1 可用。現在下載嗎？</translation>
    </message>
</context>
<context>
    <name>UserContentTranslator</name>
    <message>
        <source>01 Sine Wave</source>
        <translation>01 正弦波</translation>
    </message>
    <message>
        <source>02a Sawtooth Wave</source>
        <translation>02a 鋸齒波</translation>
    </message>
    <message>
        <source>02b Smooth Sawtooth Wave</source>
        <translation>02b 平滑鋸齒波</translation>
    </message>
    <message>
        <source>03 Impulse Train</source>
        <translation>03 脈衝串</translation>
    </message>
    <message>
        <source>04 Square Wave</source>
        <translation>04 方波</translation>
    </message>
    <message>
        <source>05 Stepped Intensity Scale</source>
        <translation>05 階梯強度音階</translation>
    </message>
    <message>
        <source>1 Minimal Toolbar</source>
        <translation>1 極簡工具列</translation>
    </message>
    <message>
        <source>1.Resonance Frequency</source>
        <translation>第一共振頻率</translation>
    </message>
    <message>
        <source>2 Single Row Toolbar</source>
        <translation>2 單行工具列</translation>
    </message>
    <message>
        <source>2.Resonance Frequency</source>
        <translation>第二共振頻率</translation>
    </message>
    <message>
        <source>3 Standard Toolbar</source>
        <translation>3 標準工具列</translation>
    </message>
    <message>
        <source>3.Resonance Frequency</source>
        <translation>第三共振頻率</translation>
    </message>
    <message>
        <source>4 Full Toolbar</source>
        <translation>4 完整工具列</translation>
    </message>
    <message>
        <source>All Planetary Tones</source>
        <translation>所有行星音</translation>
    </message>
    <message>
        <source>All harmonics have same intensity, to simulate Vocal Fry</source>
        <translation>所有諧波強度相同，用於模擬氣泡音</translation>
    </message>
    <message>
        <source>All toolbars and buttons shown</source>
        <translation>顯示所有工具列和按鈕</translation>
    </message>
    <message>
        <source>Alpha Waves</source>
        <translation>α 波</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>女低音</translation>
    </message>
    <message>
        <source>American vowels</source>
        <translation>美式英語母音</translation>
    </message>
    <message>
        <source>Analyze non-harmonic sounds with highest frequency accuracy (Ultra-Narrowband)</source>
        <translation>以最高頻率精度分析非諧波聲音 (超窄頻)</translation>
    </message>
    <message>
        <source>Analyze the singing voice with a narrowband spectrum to show the harmonics</source>
        <translation>用窄頻頻譜分析歌唱嗓音以顯示諧波</translation>
    </message>
    <message>
        <source>Apsides Rotation</source>
        <translation>拱線旋轉</translation>
    </message>
    <message>
        <source>Basic Waveforms</source>
        <translation>基本波形</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>男低音</translation>
    </message>
    <message>
        <source>Bio-Rhythm Body</source>
        <translation>生物節律 (身體)</translation>
    </message>
    <message>
        <source>Bio-Rhythm Soul</source>
        <translation>生物節律 (心靈)</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Black on White Background</source>
        <translation>白底黑色</translation>
    </message>
    <message>
        <source>Black on White Background 2</source>
        <translation>白底黑色 2</translation>
    </message>
    <message>
        <source>Blue-Dark Orange</source>
        <translation>藍-深橙</translation>
    </message>
    <message>
        <source>Blue-Green</source>
        <translation>藍-綠</translation>
    </message>
    <message>
        <source>Blue-Orange</source>
        <translation>藍-橙</translation>
    </message>
    <message>
        <source>Broadband spectrum with very high temporal resolution that emphasizes glottal cycles and formants</source>
        <translation>時間解析度極高的寬頻頻譜，突出聲門週期和共振峰</translation>
    </message>
    <message>
        <source>Brown-Blue</source>
        <translation>棕-藍</translation>
    </message>
    <message>
        <source>C2-C8 / 65-4186 Hz, log</source>
        <translation>C2-C8 / 65-4186 Hz，對數</translation>
    </message>
    <message>
        <source>CMRMap</source>
        <translation>CMRMap</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>櫻桃</translation>
    </message>
    <message>
        <source>Chiron</source>
        <translation>凱龍星</translation>
    </message>
    <message>
        <source>Continuous tone with slight vibrato</source>
        <translation>帶輕微顫音的持續音</translation>
    </message>
    <message>
        <source>Culmination Period</source>
        <translation>中天週期</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>深橙</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>預設設定</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>海豚</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>地球</translation>
    </message>
    <message>
        <source>Earth (OM)</source>
        <translation>地球 (OM)</translation>
    </message>
    <message>
        <source>Earth Tones</source>
        <translation>地球音</translation>
    </message>
    <message>
        <source>Earth: Platonic Year</source>
        <translation>地球：柏拉圖年</translation>
    </message>
    <message>
        <source>Earth: Sideric Day</source>
        <translation>地球：恆星日</translation>
    </message>
    <message>
        <source>Earth: Sideric Year (OM)</source>
        <translation>地球：恆星年 (OM)</translation>
    </message>
    <message>
        <source>Earth: Synodic Day</source>
        <translation>地球：朔望日</translation>
    </message>
    <message>
        <source>Earth: Tropical Year</source>
        <translation>地球：迴歸年</translation>
    </message>
    <message>
        <source>Empty vowel chart</source>
        <translation>空母音圖</translation>
    </message>
    <message>
        <source>Eros</source>
        <translation>愛神星</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>出廠設定</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女聲</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火焰</translation>
    </message>
    <message>
        <source>French vowels</source>
        <translation>法語母音</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>完整</translation>
    </message>
    <message>
        <source>Geomagnetic Field</source>
        <translation>地磁場</translation>
    </message>
    <message>
        <source>German vowels</source>
        <translation>德語母音</translation>
    </message>
    <message>
        <source>Gongs / Singing Bowls</source>
        <translation>鑼 / 頌缽</translation>
    </message>
    <message>
        <source>Grey-Blue</source>
        <translation>灰-藍</translation>
    </message>
    <message>
        <source>High clarity threshold for analyzing speech</source>
        <translation>用於分析言語的高畫質晰度閾值</translation>
    </message>
    <message>
        <source>Hopi Heart Tone</source>
        <translation>霍皮心音</translation>
    </message>
    <message>
        <source>Hydrogen Gamma</source>
        <translation>氫伽馬</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Inferno</translation>
    </message>
    <message>
        <source>Infinite harmonics with -6 dB per overtone</source>
        <translation>每個泛音 -6 dB 的無限諧波</translation>
    </message>
    <message>
        <source>Infinite harmonics with half intensity per octave</source>
        <translation>每八度強度減半的無限諧波</translation>
    </message>
    <message>
        <source>Italian vowels</source>
        <translation>義大利語母音</translation>
    </message>
    <message>
        <source>Japanese vowels</source>
        <translation>日語母音</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>木星</translation>
    </message>
    <message>
        <source>Just the earth tones</source>
        <translation>僅地球音</translation>
    </message>
    <message>
        <source>Just the moon tones</source>
        <translation>僅月亮音</translation>
    </message>
    <message>
        <source>L/R/J-Technique</source>
        <translation>L/R/J 技術</translation>
    </message>
    <message>
        <source>Lilith</source>
        <translation>莉莉絲</translation>
    </message>
    <message>
        <source>Linear frequency scale and horizontal spectrum</source>
        <translation>線性頻率刻度和橫向頻譜</translation>
    </message>
    <message>
        <source>Logarithmic frequency scale and vertical spectrum</source>
        <translation>對數頻率刻度和縱向頻譜</translation>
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
        <translation>大三和絃</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男聲</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>火星</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>水星</translation>
    </message>
    <message>
        <source>Metonic Cycle</source>
        <translation>默冬週期</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>極簡</translation>
    </message>
    <message>
        <source>Minimalistic toolbar with very few buttons</source>
        <translation>按鈕極少的極簡工具列</translation>
    </message>
    <message>
        <source>Minor triad (female)</source>
        <translation>小三和絃 (女聲)</translation>
    </message>
    <message>
        <source>Minor triad (male)</source>
        <translation>小三和絃 (男聲)</translation>
    </message>
    <message>
        <source>Moon Knot</source>
        <translation>月交點</translation>
    </message>
    <message>
        <source>Moon Tones</source>
        <translation>月亮音</translation>
    </message>
    <message>
        <source>Moon: Apsides Rotation</source>
        <translation>月亮：拱線旋轉</translation>
    </message>
    <message>
        <source>Moon: Culmination Period</source>
        <translation>月亮：中天週期</translation>
    </message>
    <message>
        <source>Moon: Metonic Cycle</source>
        <translation>月亮：默冬週期</translation>
    </message>
    <message>
        <source>Moon: Saros Period</source>
        <translation>月亮：沙羅週期</translation>
    </message>
    <message>
        <source>Moon: Sideric Month</source>
        <translation>月亮：恆星月</translation>
    </message>
    <message>
        <source>Moon: Synodic Month</source>
        <translation>月亮：朔望月</translation>
    </message>
    <message>
        <source>Moving second resonance across harmonic scale</source>
        <translation>第二共振沿諧波音階移動</translation>
    </message>
    <message>
        <source>NG-Techn.</source>
        <translation>NG 技術</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>海王星</translation>
    </message>
    <message>
        <source>OneLine</source>
        <translation>單行</translation>
    </message>
    <message>
        <source>Overtones</source>
        <translation>泛音</translation>
    </message>
    <message>
        <source>Planetary Tones</source>
        <translation>行星音</translation>
    </message>
    <message>
        <source>Planetary Tones (extended)</source>
        <translation>行星音 (擴充套件)</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Platonic Year</source>
        <translation>柏拉圖年</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>冥王星</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Quickstart</source>
        <translation>快速入門</translation>
    </message>
    <message>
        <source>Quickstart Toolbar</source>
        <translation>快速入門工具列</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <source>Rainbow2</source>
        <translation>彩虹 2</translation>
    </message>
    <message>
        <source>Reduced toolbar that fits in one row of buttons</source>
        <translation>可放入一行按鈕的精簡工具列</translation>
    </message>
    <message>
        <source>Reset everything to standard settings</source>
        <translation>將所有內容重置為標準設定</translation>
    </message>
    <message>
        <source>SATB</source>
        <translation>SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges</source>
        <translation>SATB 音域</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones</source>
        <translation>SATB 音域和可唱泛音</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones by technique</source>
        <translation>按技術分類的 SATB 音域和可唱泛音</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singable overtones</source>
        <translation>SATB 音域、共振頻率和可唱泛音</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singer&apos;s formant</source>
        <translation>SATB 音域、共振頻率和歌手共振峰</translation>
    </message>
    <message>
        <source>SATB+Overtones by Technique</source>
        <translation>SATB + 按技術分類的泛音</translation>
    </message>
    <message>
        <source>SATB+Resonances</source>
        <translation>SATB + 共振</translation>
    </message>
    <message>
        <source>SATB+Resonances+Overtones</source>
        <translation>SATB + 共振 + 泛音</translation>
    </message>
    <message>
        <source>Saros Period</source>
        <translation>沙羅週期</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>土星</translation>
    </message>
    <message>
        <source>Scale with 6 dB of intensity increase per step</source>
        <translation>每步強度增加 6 dB 的音階</translation>
    </message>
    <message>
        <source>Schumann Resonance</source>
        <translation>舒曼共振</translation>
    </message>
    <message>
        <source>Settings for the Quickstart Tutorial</source>
        <translation>快速入門教學的設定</translation>
    </message>
    <message>
        <source>Sideric Day</source>
        <translation>恆星日</translation>
    </message>
    <message>
        <source>Sideric Month</source>
        <translation>恆星月</translation>
    </message>
    <message>
        <source>Sideric Year</source>
        <translation>恆星年</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>Singable Overtones</source>
        <translation>可唱泛音</translation>
    </message>
    <message>
        <source>Singer&apos;s Formant</source>
        <translation>歌手共振峰</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>歌唱</translation>
    </message>
    <message>
        <source>Singing - Narrowband</source>
        <translation>歌唱 - 窄頻</translation>
    </message>
    <message>
        <source>Singing Voice Ranges</source>
        <translation>歌唱音域</translation>
    </message>
    <message>
        <source>Single sine wave with no harmonics</source>
        <translation>無諧波的單一正弦波</translation>
    </message>
    <message>
        <source>Slow ascending pitch</source>
        <translation>緩慢上升的音高</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>女高音</translation>
    </message>
    <message>
        <source>Speaking Voice Ranges</source>
        <translation>言語音域</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>特殊</translation>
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
        <translation>言語</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Frequency Range</source>
        <translation>標準頻率範圍</translation>
    </message>
    <message>
        <source>Standard Time Zoom</source>
        <translation>標準時間縮放</translation>
    </message>
    <message>
        <source>Standard Toolbar, Window Layout, and Analyzer Settings</source>
        <translation>標準工具列、窗口布局和分析器設定</translation>
    </message>
    <message>
        <source>Steady tone</source>
        <translation>穩定音</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太陽</translation>
    </message>
    <message>
        <source>Swedish vowels</source>
        <translation>瑞典語母音</translation>
    </message>
    <message>
        <source>Synodic Day</source>
        <translation>朔望日</translation>
    </message>
    <message>
        <source>Synodic Month</source>
        <translation>朔望月</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>溫度 2</translation>
    </message>
    <message>
        <source>Temperature3</source>
        <translation>溫度 3</translation>
    </message>
    <message>
        <source>Temperature4</source>
        <translation>溫度 4</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>男高音</translation>
    </message>
    <message>
        <source>Theta Waves</source>
        <translation>θ 波</translation>
    </message>
    <message>
        <source>Toolbar with most common buttons. Uses two rows.</source>
        <translation>包含最常用按鈕的工具列。佔兩行。</translation>
    </message>
    <message>
        <source>Tropical Year</source>
        <translation>迴歸年</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>天王星</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>金星</translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation>Viridis</translation>
    </message>
    <message>
        <source>Visible time range of 10.0 seconds</source>
        <translation>可見時間範圍 10.0 秒</translation>
    </message>
    <message>
        <source>Tonaspect</source>
        <translation>Tonaspect</translation>
    </message>
    <message>
        <source>Tonaspect Lin Layout</source>
        <translation>Tonaspect 線性佈局</translation>
    </message>
    <message>
        <source>Tonaspect Log Layout</source>
        <translation>Tonaspect 對數佈局</translation>
    </message>
    <message>
        <source>Tonaspect Video</source>
        <translation>Tonaspect Video</translation>
    </message>
    <message>
        <source>Voice - Broadband</source>
        <translation>嗓音 - 寬頻</translation>
    </message>
    <message>
        <source>Vowel Sequence</source>
        <translation>母音序列</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>白色背景</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>窗口布局</translation>
    </message>
    <message>
        <source>You - Oui</source>
        <translation>You - Oui</translation>
    </message>
    <message>
        <source>ascending scale with continuous pitch</source>
        <translation>音高連續的上行音階</translation>
    </message>
    <message>
        <source>de - female</source>
        <translation>de - 女聲</translation>
    </message>
    <message>
        <source>de - male</source>
        <translation>de - 男聲</translation>
    </message>
    <message>
        <source>evenly spaced articulatory IPA symbols</source>
        <translation>等間距排列的發音 IPA 符號</translation>
    </message>
    <message>
        <source>ja - female</source>
        <translation>ja - 女聲</translation>
    </message>
    <message>
        <source>no vowels</source>
        <translation>無母音</translation>
    </message>
    <message>
        <source>singing major triad</source>
        <translation>演唱大三和絃</translation>
    </message>
    <message>
        <source>singing minor triad with a female voice</source>
        <translation>以女聲演唱小三和絃</translation>
    </message>
    <message>
        <source>singing minor triad with a male voice</source>
        <translation>以男聲演唱小三和絃</translation>
    </message>
    <message>
        <source>singing vowels with vibrato</source>
        <translation>帶顫音演唱母音</translation>
    </message>
    <message>
        <source>us - children</source>
        <translation>us - 兒童</translation>
    </message>
    <message>
        <source>us - female</source>
        <translation>us - 女聲</translation>
    </message>
    <message>
        <source>us - male</source>
        <translation>us - 男聲</translation>
    </message>
    <message>
        <source>after Bellaune-Tormis</source>
        <translation>依據 Bellaune-Tormis</translation>
    </message>
    <message>
        <source>after Brenkel</source>
        <translation>依據 Brenkel</translation>
    </message>
    <message>
        <source>after Carvey</source>
        <translation>依據 Carvey</translation>
    </message>
    <message>
        <source>after Duclerc</source>
        <translation>依據 Duclerc</translation>
    </message>
    <message>
        <source>after Ekvall</source>
        <translation>依據 Ekvall</translation>
    </message>
    <message>
        <source>after Lam Quoc Vien</source>
        <translation>依據 Lam Quoc Vien</translation>
    </message>
    <message>
        <source>after Ludmoss</source>
        <translation>依據 Ludmoss</translation>
    </message>
    <message>
        <source>after Olvando Vardello</source>
        <translation>依據 Olvando Vardello</translation>
    </message>
    <message>
        <source>after Prestbury</source>
        <translation>依據 Prestbury</translation>
    </message>
    <message>
        <source>after Quennford 1995</source>
        <translation>依據 Quennford 1995</translation>
    </message>
    <message>
        <source>after Sayuna Morikane</source>
        <translation>依據 Sayuna Morikane</translation>
    </message>
    <message>
        <source>after Wardelhof/Kranstedt</source>
        <translation>依據 Wardelhof/Kranstedt</translation>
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
        <translation>實驗性 – Tovin</translation>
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
        <translation>將行星軌道週期按八度升高到可聽範圍的音，依據已發表的行星音表</translation>
    </message>
    <message>
        <source>All planetary, earth and moon tones, after the published tables of planetary tones</source>
        <translation>所有行星音、地球音和月亮音，依據已發表的行星音表</translation>
    </message>
    <message>
        <source>All planetary tones, some of them taken from other sources</source>
        <translation>所有行星音，其中一些取自其他來源</translation>
    </message>
    <message>
        <source>Mean speaking voice ranges of adult men and women, as given in the published phonetics literature</source>
        <translation>成年男性和女性的平均言語音域，依據已發表的語音學文獻</translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>顫音檢視</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>速率</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>幅度</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>從：</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Show mean pitch</source>
        <translation>顯示平均音高</translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation>顯示各個週期</translation>
    </message>
    <message>
        <source>Highlight current cycle</source>
        <translation>突出顯示目前週期</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>恢復預設值</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Show the Vibrato view: vibrato rate and extent.</source>
        <translation>&lt;b&gt;顫音檢視&lt;/b&gt;&lt;br/&gt;顯示顫音檢視：顫音速率和幅度。</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>顯示顫音速率。</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>顯示顫音幅度。</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>顯示平均基頻隨時間的變化。</translation>
    </message>
    <message>
        <source>Mark each vibrato cycle with a line on the Spectrogram and the Vibrato view.</source>
        <translation>在聲譜圖和顫音檢視上用線標出每個顫音週期。</translation>
    </message>
    <message>
        <source>Highlight the cycle shown in the Statistics panel when it lists individual cycles.</source>
        <translation>當統計面板列出各個週期時，突出顯示其中顯示的週期。</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>顫音檢視上顫音速率軸的下限，單位 Hz。</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>顫音檢視上顫音速率軸的上限，單位 Hz。</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>顫音檢視上顫音幅度軸的下限，單位音分。</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>顫音檢視上顫音幅度軸的上限，單位音分。</translation>
    </message>
    <message>
        <source>Sliding time window used to estimate the mean pitch around each vibrato cycle.</source>
        <translation>用於估算每個顫音週期附近平均音高的滑動時間窗。</translation>
    </message>
    <message>
        <source>Shortest cycle duration considered a vibrato cycle. Faster oscillations are ignored.</source>
        <translation>視為顫音週期的最短週期時長。更快的振盪將被忽略。</translation>
    </message>
    <message>
        <source>Minimum vibrato extent (in cents) required for a cycle to be detected.</source>
        <translation>偵測到一個週期所需的最小顫音幅度 (音分)。</translation>
    </message>
    <message>
        <source>Maximum allowed change in mean pitch between consecutive cycles. Larger jumps break the vibrato into separate segments.</source>
        <translation>相鄰週期之間平均音高允許的最大變化。更大的跳變會將顫音分成不同的片段。</translation>
    </message>
    <message>
        <source>Vibrato analysis steps per second. Higher is finer but needs more processing.</source>
        <translation>每秒的顫音分析步數。越高越精細，但需要更多處理。</translation>
    </message>
    <message>
        <source>Mean Interval:</source>
        <translation>平均間隔：</translation>
    </message>
    <message>
        <source>Min. Period:</source>
        <translation>最短週期：</translation>
    </message>
    <message>
        <source>Min. Extent:</source>
        <translation>最小幅度：</translation>
    </message>
    <message>
        <source>Max. Mean Step:</source>
        <translation>最大平均步長：</translation>
    </message>
    <message>
        <source>Time Resolution:</source>
        <translation>時間解析度：</translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>starts at %1</source>
        <translation>開始於 %1</translation>
    </message>
</context>
<context>
    <name>VideoControlsModel</name>
    <message>
        <source>Video options</source>
        <translation>影片選項</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
</context>
<context>
    <name>VideoExporter</name>
    <message>
        <source>Exporting video</source>
        <translation>正在匯出影片</translation>
    </message>
</context>
<context>
    <name>VideoPlacement</name>
    <message>
        <source>Floating overlay (top-right)</source>
        <translation>浮動疊加 (右上)</translation>
    </message>
    <message>
        <source>Right column</source>
        <translation>右側欄</translation>
    </message>
    <message>
        <source>Full-width band on top</source>
        <translation>頂部全寬頻</translation>
    </message>
    <message>
        <source>Above spectrum, right of waveform</source>
        <translation>頻譜上方，波形右側</translation>
    </message>
    <message>
        <source>Right of the timeline</source>
        <translation>時間軸右側</translation>
    </message>
    <message>
        <source>Maximized (video only)</source>
        <translation>最大化 (僅影片)</translation>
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
        <translation>所選攝影機的實時預覽。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>錄音：</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>錄製影片</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>隨音訊一起從攝影機錄製影片。</translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation>影片輸入裝置：</translation>
    </message>
    <message>
        <source>Camera for recording and the live preview.</source>
        <translation>用於錄製和實時預覽的攝影機。</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Adjust the camera&apos;s exposure, focus and white balance.</source>
        <translation>調整攝影機的曝光、對焦和白平衡。</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解析度：</translation>
    </message>
    <message>
        <source>Resolution and frame rate of the camera.</source>
        <translation>攝影機的解析度和影格率。</translation>
    </message>
    <message>
        <source>Defaults for New Recordings</source>
        <translation>新錄音的預設值</translation>
    </message>
    <message>
        <source>Camera orientation for new takes. To change the open video, use its context menu.</source>
        <translation>新錄製的攝影機方向。要更改已開啟的影片，請使用其上下文選單。</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>旋轉：</translation>
    </message>
    <message>
        <source>Mirror camera image</source>
        <translation>映象攝影機畫面</translation>
    </message>
    <message>
        <source>Show the camera picture mirrored, so you can watch yourself as in a mirror. The recorded file keeps the true image.</source>
        <translation>以映象方式顯示攝影機畫面，讓你像照鏡子一樣看自己。錄製的檔案保留真實畫面。</translation>
    </message>
    <message>
        <source>View Placement:</source>
        <translation>檢視位置：</translation>
    </message>
    <message>
        <source>Where the video view appears relative to the analysis views.</source>
        <translation>影片檢視相對於分析檢視的顯示位置。</translation>
    </message>
    <message>
        <source>No camera is selected.</source>
        <translation>未選擇攝影機。</translation>
    </message>
    <message>
        <source>The selected camera does not expose any adjustable settings through the system.</source>
        <translation>所選攝影機未透過系統提供任何可調整的設定。</translation>
    </message>
    <message>
        <source>Access to the camera was denied. To use the video features, allow camera access for this application in your system&apos;s privacy settings.</source>
        <translation>攝影機存取遭拒。要使用影片功能，請在系統的隱私設定中允許此應用程式存取攝影機。</translation>
    </message>
</context>
<context>
    <name>VideoViewRhi</name>
    <message>
        <source>Video View

Open a video file or record a new video to show video content here.</source>
        <translation>影片檢視

開啟影片檔案或錄製新影片，即可在此顯示影片內容。</translation>
    </message>
</context>
<context>
    <name>ViewVideoExporter</name>
    <message>
        <source>Exporting view as video</source>
        <translation>正在將檢視匯出為影片</translation>
    </message>
</context>
<context>
    <name>VowelChartPanel</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>重新命名 / 複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>唯讀</translation>
    </message>
</context>
<context>
    <name>WaveViewBase</name>
    <message>
        <source>Listen to and analyze this channel</source>
        <translation>收聽並分析此聲道</translation>
    </message>
    <message>
        <source>Listen to and analyze this track</source>
        <translation>收聽並分析此音軌</translation>
    </message>
    <message>
        <source>Listen to this channel alone</source>
        <translation>單獨收聽此聲道</translation>
    </message>
    <message>
        <source>Listen to this track alone</source>
        <translation>單獨收聽此音軌</translation>
    </message>
    <message>
        <source>Hide this track</source>
        <translation>隱藏此音軌</translation>
    </message>
    <message>
        <source>Show all hidden tracks</source>
        <translation>顯示所有隱藏的音軌</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>更多選項</translation>
    </message>
</context>
<context>
    <name>WaveformSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>時間刻度</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>影片膠片條</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>時間軸</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>振幅刻度</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>對稱</translation>
    </message>
    <message>
        <source>Skyline</source>
        <translation>天際線</translation>
    </message>
    <message>
        <source>&lt;b&gt;Waveform&lt;/b&gt;&lt;br/&gt;Show the Waveform for the time range of the spectrogram.</source>
        <translation>&lt;b&gt;波形&lt;/b&gt;&lt;br/&gt;顯示聲譜圖時間範圍內的波形。</translation>
    </message>
    <message>
        <source>Show the time scale below the Waveform (View &gt; Secondary Time Scales, shared with the EGG and Vibrato views).</source>
        <translation>在波形下方顯示時間刻度 (檢視 &gt; 輔助時間刻度，與 EGG 和顫音檢視共用)。</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Waveform and its time scale.</source>
        <translation>在波形與其時間刻度之間以小圖顯示影片影格。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline&lt;/b&gt;&lt;br/&gt;Show the Timeline, an overview of the whole recording.</source>
        <translation>&lt;b&gt;時間軸&lt;/b&gt;&lt;br/&gt;顯示時間軸，即整個錄音的概觀。</translation>
    </message>
    <message>
        <source>Show the amplitude scale to the left of the Timeline.</source>
        <translation>在時間軸左側顯示振幅刻度。</translation>
    </message>
    <message>
        <source>Show the time scale of the Timeline (View &gt; Timeline Time Scale).</source>
        <translation>顯示時間軸的時間刻度 (檢視 &gt; 時間軸時間刻度)。</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Timeline and its time scale.</source>
        <translation>在時間軸與其時間刻度之間以小圖顯示影片影格。</translation>
    </message>
    <message>
        <source>Amplitude on a linear scale. Quiet passages stay visible.</source>
        <translation>線性刻度的振幅。安靜段落仍然可見。</translation>
    </message>
    <message>
        <source>Intensity in decibels, closer to how loud it sounds.</source>
        <translation>以分貝表示的強度，更接近聽起來的響度。</translation>
    </message>
    <message>
        <source>Draws the waveform above and below a center line.</source>
        <translation>在中心線上下繪製波形。</translation>
    </message>
    <message>
        <source>Draw the waveform upward from the bottom edge, using the full height.</source>
        <translation>使用全部高度，從底邊向上繪製波形。</translation>
    </message>
    <message>
        <source>Show both channels of a stereo file together, in one lane.</source>
        <translation>在一條通道中同時顯示立體聲檔案的兩個聲道。</translation>
    </message>
    <message>
        <source>Show the left and the right channel in separate lanes.</source>
        <translation>在不同通道中分別顯示左右聲道。</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>對稱佈局 + 線性振幅</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>對稱佈局 + 分貝振幅</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>天際線佈局 + 線性振幅</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>天際線佈局 + 分貝振幅</translation>
    </message>
    <message>
        <source>Waveform Layout</source>
        <translation>波形佈局</translation>
    </message>
    <message>
        <source>Applies to the Waveform and the Timeline.</source>
        <translation>適用於波形和時間軸。</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線性</translation>
    </message>
    <message>
        <source>Decibel</source>
        <translation>分貝</translation>
    </message>
    <message>
        <source>Stereo Channels</source>
        <translation>立體聲聲道</translation>
    </message>
    <message>
        <source>Applies to files with two channels.</source>
        <translation>適用於雙聲道檔案。</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>分開</translation>
    </message>
</context>
<context>
    <name>WelcomeDialogTQX</name>
    <message>
        <source>Welcome to &lt;b&gt;APPNAME&lt;/b&gt;</source>
        <translation>歡迎使用 &lt;b&gt;APPNAME&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Choose a window layout. You can change it later under &lt;b&gt;Help &gt; Select Window Layout&lt;/b&gt;.</source>
        <translation>選擇一個窗口布局。之後可在&lt;b&gt;說明 &gt; 選擇窗口布局&lt;/b&gt;中更改。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Log Layout&lt;/b&gt;&lt;br/&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line</source>
        <translation>&lt;b&gt;對數佈局&lt;/b&gt;&lt;br/&gt;• 對數頻率刻度&lt;br/&gt;• 聲譜圖和頻譜方向相同&lt;br/&gt;• 顯示五線譜、鍵盤和基頻音高線</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lin Layout&lt;/b&gt;&lt;br/&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch</source>
        <translation>&lt;b&gt;線性佈局&lt;/b&gt;&lt;br/&gt;• 線性頻率刻度&lt;br/&gt;• 聲譜圖和頻譜方向不同&lt;br/&gt;• 隱藏五線譜、鍵盤和基頻音高</translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <source>Failed to create target directory.</source>
        <translation>無法建立目標目錄。</translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation>建立時出錯：%1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Piano</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>五線譜檢視</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>時間刻度</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>時間軸</translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation>WaveViewScale</translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation>強度刻度</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>頻率刻度</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Entire Analyzer Area</source>
        <translation>整個分析區域</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>狀態列</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>振幅刻度</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>聲譜圖</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>頻譜</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG 歷史</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>刻度</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>顫音</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>母音圖</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>顏色彩對應表例</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit target</source>
        <translation>編輯目標</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>開始於 %1</translation>
    </message>
    <message>
        <source>Graphics initialization failed.

Click on Help &gt; Send Support Request to contact us.</source>
        <translation>圖形初始化失敗。

請點選「說明 &gt; 傳送支援請求」聯絡我們。</translation>
    </message>
    <message>
        <source>Left Channel</source>
        <translation>左聲道</translation>
    </message>
    <message>
        <source>Right Channel</source>
        <translation>右聲道</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>聲道 %1</translation>
    </message>
</context>
</TS>
