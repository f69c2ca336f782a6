<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>開発</translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation>コンセプトとデザイン</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation>ソフトウェア開発とテスト</translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation>ライブラリとモジュール</translation>
    </message>
    <message>
        <source>License terms</source>
        <translation>ライセンス条項</translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation>ライセンス条項を表示</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>サードパーティのライセンス</translation>
    </message>
    <message>
        <source>Open the license texts of the third-party software</source>
        <translation>サードパーティ製ソフトウェアのライセンス文書を開く</translation>
    </message>
</context>
<context>
    <name>AmbitusViewSchemaController</name>
    <message>
        <source>Transparency: %1%</source>
        <translation>透明度: %1%</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Smallest difference in Hz the analyzer can distinguish.&lt;br/&gt;&lt;b&gt;Caution:&lt;/b&gt; A finer resolution needs more processing power.</source>
        <translation>&lt;b&gt;周波数分解能 = 解析精度&lt;/b&gt;&lt;br/&gt;解析で区別できる最小の周波数差 (Hz)。&lt;br/&gt;&lt;b&gt;注意:&lt;/b&gt; 分解能を細かくすると処理負荷が増えます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum can use a finer frequency resolution than the spectrogram, for precise measurements at little extra cost.</source>
        <translation>&lt;b&gt;スペクトルの周波数分解能&lt;/b&gt;&lt;br/&gt;スペクトルにはスペクトログラムより細かい周波数分解能を使えます。わずかな追加負荷で精密な測定ができます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time Window Format&lt;/b&gt;&lt;br/&gt;How the spectrum time window is entered: as updates per second, milliseconds, or the maximum duration for the selected frequency resolution.</source>
        <translation>&lt;b&gt;時間窓の形式&lt;/b&gt;&lt;br/&gt;スペクトルの時間窓の入力方法: 毎秒の更新回数、ミリ秒、または選択した周波数分解能での最大長。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Time Window Value&lt;/b&gt;&lt;br/&gt;The time window each spectrum is calculated from. More updates per second give finer time resolution but coarser frequency resolution.</source>
        <translation>&lt;b&gt;スペクトルの時間窓の値&lt;/b&gt;&lt;br/&gt;各スペクトルを計算する時間窓。毎秒の更新回数を増やすと時間分解能は細かく、周波数分解能は粗くなります。</translation>
    </message>
    <message>
        <source>Use the same time window for the spectrogram and the spectrum. Uncheck to set the spectrum window separately.</source>
        <translation>スペクトログラムとスペクトルに同じ時間窓を使います。オフにするとスペクトルの窓を個別に設定できます。</translation>
    </message>
    <message>
        <source>Applied to each buffer to reduce frequency leakage.</source>
        <translation>周波数の漏れを減らすため各バッファに適用されます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Averaging Duration&lt;/b&gt;&lt;br/&gt;The spectrum is averaged over this sliding time window during recording and playback to reduce flickering. Shorter durations react faster, longer ones are more stable.</source>
        <translation>&lt;b&gt;スペクトルの平均化時間&lt;/b&gt;&lt;br/&gt;録音・再生中、ちらつきを抑えるためスペクトルをこの移動時間窓で平均します。短いほど速く反応し、長いほど安定します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-Term Average Spectrum Overlap&lt;/b&gt;&lt;br/&gt;Spectra per second from which the average spectrum of the selected time range is calculated.</source>
        <translation>&lt;b&gt;長時間平均スペクトルのオーバーラップ&lt;/b&gt;&lt;br/&gt;選択した時間範囲の平均スペクトルを計算する毎秒のスペクトル数。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch Detection Time Window&lt;/b&gt;&lt;br/&gt;The window length in samples, with the lowest detectable pitch. Longer windows detect lower pitches but react more slowly.</source>
        <translation>&lt;b&gt;ピッチ検出の時間窓&lt;/b&gt;&lt;br/&gt;窓の長さ (サンプル数) と検出可能な最低ピッチ。窓が長いほど低いピッチを検出できますが、反応は遅くなります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lowest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies below this value.</source>
        <translation>&lt;b&gt;最低周波数&lt;/b&gt;&lt;br/&gt;ピッチ検出はこの値より低い周波数を無視します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Highest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies above this value.</source>
        <translation>&lt;b&gt;最高周波数&lt;/b&gt;&lt;br/&gt;ピッチ検出はこの値より高い周波数を無視します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Clarity Threshold&lt;/b&gt;&lt;br/&gt;Accept a detected pitch only above this clarity. Higher values give fewer but more reliable results.</source>
        <translation>&lt;b&gt;最小明瞭度のしきい値&lt;/b&gt;&lt;br/&gt;この明瞭度を超える場合のみ検出したピッチを採用します。値を高くすると結果は少なくなりますが信頼性が上がります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Intensity Threshold&lt;/b&gt;&lt;br/&gt;Detect a pitch only above this level, in dB, to ignore weak signals and background noise.</source>
        <translation>&lt;b&gt;最小強度のしきい値&lt;/b&gt;&lt;br/&gt;弱い信号や背景ノイズを無視するため、このレベル (dB) を超える場合のみピッチを検出します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prefer Harmonic Fundamental&lt;/b&gt;&lt;br/&gt;Detect the fundamental of harmonic sounds rather than their loudest harmonic.</source>
        <translation>&lt;b&gt;倍音構造の基本音を優先&lt;/b&gt;&lt;br/&gt;倍音を含む音では、最も強い倍音ではなく基本周波数を検出します。</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>プロファイルの管理</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Selection&lt;/b&gt;&lt;br/&gt;Predefined or user-defined profiles with settings for a purpose, such as singing, speech or non-harmonic instruments.</source>
        <translation>&lt;b&gt;プロファイルの選択&lt;/b&gt;&lt;br/&gt;歌唱、話声、非倍音楽器など、目的別の設定を持つ既定またはユーザー定義のプロファイル。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Profiles&lt;/b&gt;&lt;br/&gt;Reload, save, rename, or delete user-defined profiles.</source>
        <translation>&lt;b&gt;プロファイルの管理&lt;/b&gt;&lt;br/&gt;ユーザー定義のプロファイルを再読み込み、保存、名前変更、削除します。</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Updates per Second</source>
        <translation>毎秒の更新回数</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Maximum Frequency Resolution</source>
        <translation>最大周波数分解能</translation>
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
        <translation>解析の設定</translation>
    </message>
    <message>
        <source>Spectral Analysis</source>
        <translation>スペクトル解析</translation>
    </message>
    <message>
        <source>(8192 points per transform)</source>
        <translation>(変換あたり 8192 ポイント)</translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation>スペクトログラムの分解能:</translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation>スペクトルの分解能:</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>スペクトログラム</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <source>FFT Time Window:</source>
        <translation>FFT 時間窓:</translation>
    </message>
    <message>
        <source>Link time windows</source>
        <translation>時間窓を連動</translation>
    </message>
    <message>
        <source>Updates / second (83 ms, 3680 samples)</source>
        <translation>更新/秒 (83 ms、3680 サンプル)</translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation>FFT 窓関数:</translation>
    </message>
    <message>
        <source>LTAS Overlap:</source>
        <translation>LTAS オーバーラップ:</translation>
    </message>
    <message>
        <source>Spectrum Averaging:</source>
        <translation>スペクトルの平均化:</translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation>ピッチ検出</translation>
    </message>
    <message>
        <source>updates / second</source>
        <translation>更新/秒</translation>
    </message>
    <message>
        <source>Pitch Detection Time Window:</source>
        <translation>ピッチ検出の時間窓:</translation>
    </message>
    <message>
        <source>Frequency range to detect:</source>
        <translation>検出する周波数範囲:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation>最小明瞭度:</translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation>最小強度:</translation>
    </message>
    <message>
        <source>Prefer harmonic fundamental</source>
        <translation>倍音構造の基本音を優先</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Long-Term View&lt;/b&gt;&lt;br/&gt;Show the Long-Term View: spectrogram and pitch.</source>
        <translation>&lt;b&gt;長時間ビュー&lt;/b&gt;&lt;br/&gt;長時間ビュー (スペクトログラムとピッチ) を表示します。</translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation>スペクトログラムは周波数ごとの強度の時間変化を示します。</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the spectrogram.</source>
        <translation>スペクトログラムに基本ピッチを表示します。</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>平均基本周波数の時間変化を表示します。</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>スペクトログラムにスペクトルのピークを表示します。</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrogram.</source>
        <translation>スペクトログラムの横に鍵盤を表示します。</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrogram.</source>
        <translation>スペクトログラムの横に五線譜ビューを表示します。</translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation>スペクトログラムの周波数軸を縦、時間軸を横にします。</translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation>スペクトログラムの周波数軸を横、時間軸を縦にします。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term View&lt;/b&gt;&lt;br/&gt;Show the Short-Term View: spectrum, average spectrum and pitch.</source>
        <translation>&lt;b&gt;短時間ビュー&lt;/b&gt;&lt;br/&gt;短時間ビュー (スペクトル、平均スペクトル、ピッチ) を表示します。</translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation>スペクトルは現在の時間位置における各周波数の強度を示します。</translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation>スペクトルの上に現在の基本ピッチを表示します。</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>フィルター後のスペクトルの背後にフィルター前のスペクトルを表示します。</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>スペクトルにサウンドジェネレーターの共鳴曲線を表示します。</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>選択範囲とチェックしたマーカーの平均スペクトルを表示します。</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>スペクトルの横に鍵盤を表示します。</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>スペクトルの横に五線譜ビューを表示します。</translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation>スペクトルの周波数軸を縦、強度軸を横にします。</translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation>スペクトルの周波数軸を横、強度軸を縦にします。</translation>
    </message>
    <message>
        <source>Show a horizontal spectrum below the spectrogram instead of next to it.</source>
        <translation>水平のスペクトルをスペクトログラムの横ではなく下に表示します。</translation>
    </message>
    <message>
        <source>Display the smoothed short-term spectrum.</source>
        <translation>平滑化した短時間スペクトルを表示します。</translation>
    </message>
    <message>
        <source>Smooth the average spectra of the selection and of the checked markers.</source>
        <translation>選択範囲とチェックしたマーカーの平均スペクトルを平滑化します。</translation>
    </message>
    <message>
        <source>Radius over which the curve is averaged for smoothing.</source>
        <translation>平滑化のために曲線を平均する半径。</translation>
    </message>
    <message>
        <source>Smoothing radius as a percentage of the fundamental.</source>
        <translation>基本周波数に対する割合で表した平滑化半径。</translation>
    </message>
    <message>
        <source>Smoothing radius in Hz, independent of the pitch.</source>
        <translation>ピッチに依存しない Hz 単位の平滑化半径。</translation>
    </message>
    <message>
        <source>Fill the spectrum with a gradient that fades with intensity.</source>
        <translation>強度に応じて薄くなるグラデーションでスペクトルを塗りつぶします。</translation>
    </message>
    <message>
        <source>Scale the spectrum so that its loudest point is at 0 dB.</source>
        <translation>最も強い点が 0 dB になるようにスペクトルを調整します。</translation>
    </message>
    <message>
        <source>Show the note name of the current pitch on the Short-Term View.</source>
        <translation>短時間ビューに現在のピッチの音名を表示します。</translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch on the Short-Term View.</source>
        <translation>短時間ビューに現在のピッチの周波数を表示します。</translation>
    </message>
    <message>
        <source>Show the intensity of the current pitch on the Short-Term View.</source>
        <translation>短時間ビューに現在のピッチの強度を表示します。</translation>
    </message>
    <message>
        <source>Highlight the note at the cursor on the Piano and the Staff View.</source>
        <translation>鍵盤と五線譜ビューでカーソル位置の音を強調表示します。</translation>
    </message>
    <message>
        <source>Label each detected harmonic with its number (H1, H2, etc.) on the spectrum.</source>
        <translation>スペクトル上で検出した各倍音に番号 (H1、H2 など) を付けます。</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsForm</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>長時間ビュー</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>スペクトログラム</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>ピッチ</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>平均ピッチ</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>ピーク</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>ジェネレーターの共鳴</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>五線譜ビュー</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>横</translation>
    </message>
    <message>
        <source>spacer</source>
        <translation>スペーサー</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>短時間ビュー</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>フィルター前のスペクトル</translation>
    </message>
    <message>
        <source>Average Spectra</source>
        <translation>平均スペクトル</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>スペクトログラムの下</translation>
    </message>
    <message>
        <source>Smoothed Curves</source>
        <translation>平滑化曲線</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>短時間スペクトル</translation>
    </message>
    <message>
        <source>Relative (% of pitch)</source>
        <translation>相対 (ピッチの %)</translation>
    </message>
    <message>
        <source>Absolute (Hz)</source>
        <translation>絶対 (Hz)</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>半径:</translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation>スペクトルの種類</translation>
    </message>
    <message>
        <source>Use gradient fill</source>
        <translation>グラデーションで塗りつぶす</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>スペクトルを正規化</translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation>ピッチとカーソルのテキスト表示</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>音名</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Highlight current note</source>
        <translation>現在の音を強調表示</translation>
    </message>
    <message>
        <source>Label harmonics</source>
        <translation>倍音に番号を付ける</translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation>輪郭のみ</translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation>輪郭と単色の塗りつぶし</translation>
    </message>
    <message>
        <source>Stacked Fill</source>
        <translation>積み重ね塗りつぶし</translation>
    </message>
    <message>
        <source>Peak Fill</source>
        <translation>ピーク塗りつぶし</translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation>解析ビュー</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>音響</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>ピーク</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>ビブラート</translation>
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
        <translation>ファイルを編集</translation>
    </message>
</context>
<context>
    <name>AudioCompressionController</name>
    <message>
        <source>WAV - uncompressed</source>
        <translation>WAV - 非圧縮</translation>
    </message>
    <message>
        <source>FLAC - lossless</source>
        <translation>FLAC - 可逆圧縮</translation>
    </message>
    <message>
        <source>MP3 - lossy</source>
        <translation>MP3 - 非可逆圧縮</translation>
    </message>
    <message>
        <source>Ogg Vorbis - lossy</source>
        <translation>Ogg Vorbis - 非可逆圧縮</translation>
    </message>
    <message>
        <source>AAC (.m4a) - lossy</source>
        <translation>AAC (.m4a) - 非可逆圧縮</translation>
    </message>
    <message>
        <source>ALAC (.m4a) - lossless</source>
        <translation>ALAC (.m4a) - 可逆圧縮</translation>
    </message>
    <message>
        <source>Opus - lossy</source>
        <translation>Opus - 非可逆圧縮</translation>
    </message>
    <message>
        <source>Bit depth:</source>
        <translation>ビット深度:</translation>
    </message>
    <message>
        <source>Bit depth of the exported samples. Higher is more precise.</source>
        <translation>書き出すサンプルのビット深度。高いほど精密です。</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 ビット</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 ビット浮動小数点</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>品質:</translation>
    </message>
    <message>
        <source>MP3 encoding quality. A higher bitrate / lower V-number is better quality and a larger file.</source>
        <translation>MP3 のエンコード品質。ビットレートが高い / V 値が低いほど高品質でファイルが大きくなります。</translation>
    </message>
    <message>
        <source>320 kbit/s (CBR)</source>
        <translation>320 kbit/s (CBR)</translation>
    </message>
    <message>
        <source>V0 (~245 kbit/s, best VBR)</source>
        <translation>V0 (~245 kbit/s、最高の VBR)</translation>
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
        <translation>ビットレート:</translation>
    </message>
    <message>
        <source>Target audio bitrate. Higher is better quality and a larger file.</source>
        <translation>目標のオーディオビットレート。高いほど高品質でファイルが大きくなります。</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>圧縮:</translation>
    </message>
    <message>
        <source>FLAC compression level: higher is smaller but slower. Quality is always lossless.</source>
        <translation>FLAC の圧縮レベル: 高いほど小さくなりますが遅くなります。品質は常に可逆です。</translation>
    </message>
    <message>
        <source>0 - fastest</source>
        <translation>0 - 最速</translation>
    </message>
    <message>
        <source>5 - default</source>
        <translation>5 - 既定</translation>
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
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>The online help of %1 is currently unavailable.&lt;br&gt;&lt;br&gt;A PDF of the manual can be downloaded from </source>
        <translation>%1 のオンラインヘルプは現在利用できません。&lt;br&gt;&lt;br&gt;マニュアルの PDF は次の場所からダウンロードできます: </translation>
    </message>
    <message>
        <source>Please drag the old %1 to the Trash.</source>
        <translation>古い %1 をゴミ箱にドラッグしてください。</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Exposure</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>Focus / Zoom</source>
        <translation>フォーカス / ズーム</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>ホワイトバランス</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>露出時間</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>自動露出</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>オートホワイトバランス</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>逆光補正</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>電源周波数</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>カメラの設定</translation>
    </message>
    <message>
        <source>This camera does not expose any adjustable settings.</source>
        <translation>このカメラには調整可能な設定がありません。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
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
        <translation>H.264 (どこでも再生可能)</translation>
    </message>
    <message>
        <source>H.265 (smaller files)</source>
        <translation>H.265 (ファイルが小さい)</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Generate Clock Drift Reference</source>
        <translation>クロックドリフト基準の生成</translation>
    </message>
    <message>
        <source>A reference recording for measuring clock drift between devices that record the same event. Each second has its own audio pitch, and the clock face shows the exact frame.</source>
        <translation>同じ出来事を記録する機器間のクロックドリフトを測定するための基準録音です。1 秒ごとに固有の音高があり、時計の文字盤が正確なフレームを示します。</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>Length of the recording. Pick a value or type one; fractions are allowed.</source>
        <translation>録音の長さ。値を選ぶか入力します。小数も使えます。</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Uncheck to generate only the click track.</source>
        <translation>オフにするとクリックトラックのみを生成します。</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解像度:</translation>
    </message>
    <message>
        <source>Frame size; the layout scales with the height.</source>
        <translation>フレームサイズ。レイアウトは高さに合わせて拡大縮小されます。</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>フレームレート:</translation>
    </message>
    <message>
        <source>Frames per second; the dial has one tick per frame. Match the camera you measure. The broadcast rates are in the list.</source>
        <translation>毎秒のフレーム数。文字盤にはフレームごとに目盛りが 1 つあります。測定するカメラに合わせてください。放送用のレートは一覧にあります。</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>コーデック:</translation>
    </message>
    <message>
        <source>H.264 plays everywhere. H.265 files are about half the size but need the HEVC extensions on Windows; without an H.265 encoder, H.264 is used.</source>
        <translation>H.264 はどこでも再生できます。H.265 のファイルは約半分のサイズですが、Windows では HEVC 拡張機能が必要です。H.265 エンコーダーがない場合は H.264 が使われます。</translation>
    </message>
    <message>
        <source>Starts at:</source>
        <translation>開始位置:</translation>
    </message>
    <message>
        <source>Where frame 0 starts in the clip; a still card fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>クリップ内でフレーム 0 が始まる位置。それ以前は静止画で埋められます。A/V オフセット = 音声の開始 − 映像の開始。</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Uncheck for a silent clip.</source>
        <translation>オフにすると無音のクリップになります。</translation>
    </message>
    <message>
        <source>Where the second-0 marker starts in the track; silence fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>トラック内で 0 秒マーカーが始まる位置。それ以前は無音で埋められます。A/V オフセット = 音声の開始 − 映像の開始。</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Video File:</source>
        <translation>ビデオファイル:</translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation>オーディオファイル:</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>見積もり</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>フレーム数:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>ファイルサイズ:</translation>
    </message>
    <message>
        <source>Generation Time:</source>
        <translation>生成時間:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>+ %1 lead-in</source>
        <translation>+ %1 のリードイン</translation>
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
        <translation>基準マシンでの大まかな見積もりです。ファイルは通常、見積もりより小さくなります。</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav, with a lossless copy in the clip.</source>
        <translation>クリックトラックは 48 kHz 浮動小数点モノラルの .wav として保存され、クリップには可逆圧縮のコピーが含まれます。</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav.</source>
        <translation>クリックトラックは 48 kHz 浮動小数点モノラルの .wav として保存されます。</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Generating this file is estimated to take about %1, and cannot be paused.</source>
        <translation>このファイルの生成には約 %1 かかる見込みで、一時停止はできません。</translation>
    </message>
    <message>
        <source>Start it now?</source>
        <translation>今すぐ開始しますか?</translation>
    </message>
    <message>
        <source>The video generator is not available in this build.</source>
        <translation>このビルドではビデオジェネレーターを利用できません。</translation>
    </message>
    <message>
        <source>The file could not be generated. See the log file for details.</source>
        <translation>ファイルを生成できませんでした。詳細はログファイルを参照してください。</translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Set Color</source>
        <translation>色を設定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Click to edit</source>
        <translation>クリックして編集</translation>
    </message>
    <message>
        <source>Current width</source>
        <translation>現在の幅</translation>
    </message>
    <message>
        <source>Click to edit %1</source>
        <translation>クリックして %1 を編集</translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation>%1 の色を選択</translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation>カラーマップエディター</translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation>選択したカラーマップ</translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation>現在のカラーマップを選択します。</translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation>現在のカラーマップを新しい名前で保存します。</translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation>現在のカラーマップを削除します。</translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation>誤って変更・削除しないよう、現在のカラープロファイルを読み取り専用にします。</translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation>連動する UI の色</translation>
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
        <translation>表示するダイナミックレンジ</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>明るさ:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>コントラスト:</translation>
    </message>
    <message>
        <source>Noise Floor:</source>
        <translation>ノイズフロア:</translation>
    </message>
    <message>
        <source>Height Shading</source>
        <translation>高さの陰影</translation>
    </message>
    <message>
        <source>Use shaded relief</source>
        <translation>陰影起伏を使う</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>制御点</translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation>均等に配置</translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation>順序を反転</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>補間:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Use function:</source>
        <translation>関数を使う:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>ガンマ:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>オフセット:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>範囲:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線形</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>滑らか</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dynamic Range Top (Brightness)&lt;/b&gt;&lt;br/&gt;Intensities above this value are shown at full brightness.</source>
        <translation>&lt;b&gt;ダイナミックレンジの上限 (明るさ)&lt;/b&gt;&lt;br/&gt;この値を超える強度は最大の明るさで表示されます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;A wide range shows loud and quiet parts together; a narrow range shows only the louder parts, with more contrast.</source>
        <translation>&lt;b&gt;表示するダイナミックレンジ (コントラスト)&lt;/b&gt;&lt;br/&gt;広い範囲では大きな部分と小さな部分を一緒に表示し、狭い範囲では大きな部分のみをより高いコントラストで表示します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Noise Floor&lt;/b&gt;&lt;br/&gt;Extends the spectrum below the dynamic range by this many dB, so its noise floor stays visible. The spectrogram and the normalized spectrum are not affected.</source>
        <translation>&lt;b&gt;スペクトルのノイズフロア&lt;/b&gt;&lt;br/&gt;ノイズフロアが見えるよう、スペクトルをダイナミックレンジの下へこの dB 数だけ広げます。スペクトログラムと正規化スペクトルには影響しません。</translation>
    </message>
    <message>
        <source>Shade the spectrogram like a relief map, with intensity as height.</source>
        <translation>強度を高さとして、スペクトログラムを起伏図のように陰影付けします。</translation>
    </message>
    <message>
        <source>Space the control points evenly across the colormap.</source>
        <translation>制御点をカラーマップ全体に均等に配置します。</translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation>クリックすると制御点の順序を反転します。</translation>
    </message>
    <message>
        <source>How colors blend between control points: None (hard edges), Linear or Smooth (cubic).</source>
        <translation>制御点間の色の混ざり方: なし (境界がはっきり)、線形、滑らか (3 次)。</translation>
    </message>
    <message>
        <source>Generate the colormap from a function instead of control points.</source>
        <translation>制御点ではなく関数からカラーマップを生成します。</translation>
    </message>
    <message>
        <source>Function that generates the colormap.</source>
        <translation>カラーマップを生成する関数。</translation>
    </message>
    <message>
        <source>Gamma exponent applied to the generator function. Values below 1 brighten the colormap; values above 1 darken it.</source>
        <translation>生成関数に適用するガンマ指数。1 未満ではカラーマップが明るく、1 を超えると暗くなります。</translation>
    </message>
    <message>
        <source>Phase offset of the generator function. Shifts the colormap along the hue cycle.</source>
        <translation>生成関数の位相オフセット。カラーマップを色相環に沿って移動します。</translation>
    </message>
    <message>
        <source>Range covered by the generator function. Negative values reverse the color order.</source>
        <translation>生成関数がカバーする範囲。負の値では色の順序が反転します。</translation>
    </message>
</context>
<context>
    <name>ColorTable</name>
    <message>
        <source>Playback Position Line</source>
        <translation>再生位置の線</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>時間カーソルの線</translation>
    </message>
    <message>
        <source>Selection Line</source>
        <translation>選択範囲の線</translation>
    </message>
    <message>
        <source>Empty Background</source>
        <translation>空の背景</translation>
    </message>
    <message>
        <source>Selected Background</source>
        <translation>選択範囲の背景</translation>
    </message>
    <message>
        <source>Background Line</source>
        <translation>背景の線</translation>
    </message>
    <message>
        <source>Spectrum Line</source>
        <translation>スペクトルの線</translation>
    </message>
    <message>
        <source>Spectrum Fill</source>
        <translation>スペクトルの塗りつぶし</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum Line</source>
        <translation>フィルター前のスペクトルの線</translation>
    </message>
    <message>
        <source>Average Spectrum Line</source>
        <translation>平均スペクトルの線</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>ピッチの線</translation>
    </message>
    <message>
        <source>Pitch Text</source>
        <translation>ピッチのテキスト</translation>
    </message>
    <message>
        <source>Reference Pitch Line</source>
        <translation>基準ピッチの線</translation>
    </message>
    <message>
        <source>Intensity Line</source>
        <translation>強度の線</translation>
    </message>
    <message>
        <source>Mean Pitch Line</source>
        <translation>平均ピッチの線</translation>
    </message>
    <message>
        <source>Peaks Line</source>
        <translation>ピークの線</translation>
    </message>
    <message>
        <source>Resonance Curve Line</source>
        <translation>共鳴曲線の線</translation>
    </message>
    <message>
        <source>Smoothed Curve Line</source>
        <translation>平滑化曲線の線</translation>
    </message>
    <message>
        <source>Oszillogram Line</source>
        <translation>オシログラムの線</translation>
    </message>
    <message>
        <source>Oszillogram Line Muted</source>
        <translation>オシログラムの線 (ミュート)</translation>
    </message>
    <message>
        <source>Timeline Min Max</source>
        <translation>タイムラインの最小/最大</translation>
    </message>
    <message>
        <source>Timeline RMS</source>
        <translation>タイムラインの RMS</translation>
    </message>
    <message>
        <source>Waveform Min Max</source>
        <translation>波形の最小/最大</translation>
    </message>
    <message>
        <source>Waveform RMS</source>
        <translation>波形の RMS</translation>
    </message>
    <message>
        <source>Timeline Background</source>
        <translation>タイムラインの背景</translation>
    </message>
    <message>
        <source>Waveform Background</source>
        <translation>波形の背景</translation>
    </message>
    <message>
        <source>Staff View Background</source>
        <translation>五線譜ビューの背景</translation>
    </message>
    <message>
        <source>Staff View Font</source>
        <translation>五線譜ビューのフォント</translation>
    </message>
    <message>
        <source>Staff View Font2</source>
        <translation>五線譜ビューのフォント 2</translation>
    </message>
    <message>
        <source>Note Sliders</source>
        <translation>音スライダー</translation>
    </message>
    <message>
        <source>Label Background</source>
        <translation>ラベルの背景</translation>
    </message>
    <message>
        <source>Fundamental Label Background</source>
        <translation>基本周波数ラベルの背景</translation>
    </message>
    <message>
        <source>Label Text</source>
        <translation>ラベルのテキスト</translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation>通常の線</translation>
    </message>
    <message>
        <source>Octave Line</source>
        <translation>オクターブの線</translation>
    </message>
    <message>
        <source>Matching Line</source>
        <translation>一致する線</translation>
    </message>
    <message>
        <source>Sizer Handle Fill</source>
        <translation>サイズ変更ハンドルの塗りつぶし</translation>
    </message>
    <message>
        <source>Active Handle Fill</source>
        <translation>アクティブなハンドルの塗りつぶし</translation>
    </message>
    <message>
        <source>Sizer Handle Frame</source>
        <translation>サイズ変更ハンドルの枠</translation>
    </message>
    <message>
        <source>Note Boundary</source>
        <translation>音の境界</translation>
    </message>
    <message>
        <source>Highlighted Note Boundary</source>
        <translation>強調表示した音の境界</translation>
    </message>
    <message>
        <source>Ruler Line</source>
        <translation>ルーラーの線</translation>
    </message>
    <message>
        <source>Resonance Line</source>
        <translation>共鳴の線</translation>
    </message>
    <message>
        <source>Frequency Filter Frame Line</source>
        <translation>周波数フィルターの枠線</translation>
    </message>
    <message>
        <source>Disabled Frequency Filter</source>
        <translation>無効な周波数フィルター</translation>
    </message>
    <message>
        <source>File Marker Text</source>
        <translation>ファイルマーカーのテキスト</translation>
    </message>
    <message>
        <source>Auto Marker</source>
        <translation>自動マーカー</translation>
    </message>
    <message>
        <source>Auto Marker Edge Line</source>
        <translation>自動マーカーの端の線</translation>
    </message>
    <message>
        <source>Point Marker</source>
        <translation>ポイントマーカー</translation>
    </message>
    <message>
        <source>Point Marker Edge Line</source>
        <translation>ポイントマーカーの端の線</translation>
    </message>
    <message>
        <source>Range Marker</source>
        <translation>範囲マーカー</translation>
    </message>
    <message>
        <source>Range Marker Edge Line</source>
        <translation>範囲マーカーの端の線</translation>
    </message>
    <message>
        <source>Selected Marker Edge Line</source>
        <translation>選択したマーカーの端の線</translation>
    </message>
    <message>
        <source>Marker View Group Text</source>
        <translation>マーカービューのグループテキスト</translation>
    </message>
    <message>
        <source>Marker View Group Text (Dark Mode)</source>
        <translation>マーカービューのグループテキスト (ダークモード)</translation>
    </message>
    <message>
        <source>Scale Background</source>
        <translation>目盛りの背景</translation>
    </message>
    <message>
        <source>Selected Scale Background</source>
        <translation>選択した目盛りの背景</translation>
    </message>
    <message>
        <source>Scale Font</source>
        <translation>目盛りのフォント</translation>
    </message>
    <message>
        <source>Scale Ticks</source>
        <translation>目盛りの刻み</translation>
    </message>
    <message>
        <source>Scale Center Line</source>
        <translation>目盛りの中心線</translation>
    </message>
    <message>
        <source>Time Range Slider</source>
        <translation>時間範囲スライダー</translation>
    </message>
    <message>
        <source>Window Divider</source>
        <translation>ウィンドウの仕切り</translation>
    </message>
    <message>
        <source>Vowel Chart Background</source>
        <translation>母音図の背景</translation>
    </message>
    <message>
        <source>Vowel Chart Invalid Background</source>
        <translation>母音図の無効な背景</translation>
    </message>
    <message>
        <source>Vowel Background</source>
        <translation>母音の背景</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>カーソルの線</translation>
    </message>
    <message>
        <source>White Keys</source>
        <translation>白鍵</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>黒鍵</translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation>鍵のテキスト</translation>
    </message>
    <message>
        <source>Vibrato Rate Line</source>
        <translation>ビブラートの速さの線</translation>
    </message>
    <message>
        <source>Vibrato Extent Line</source>
        <translation>ビブラートの幅の線</translation>
    </message>
    <message>
        <source>Short Term Audio EGG Background</source>
        <translation>短時間オーディオ/EGG の背景</translation>
    </message>
    <message>
        <source>EGG and Audio Line</source>
        <translation>EGG とオーディオの線</translation>
    </message>
    <message>
        <source>Derivative Line</source>
        <translation>微分の線</translation>
    </message>
    <message>
        <source>dEGG Minimum Line</source>
        <translation>dEGG 最小値の線</translation>
    </message>
    <message>
        <source>dEGG Maximum Line</source>
        <translation>dEGG 最大値の線</translation>
    </message>
    <message>
        <source>Measurement Line</source>
        <translation>測定線</translation>
    </message>
    <message>
        <source>Criterion Level Line</source>
        <translation>基準レベルの線</translation>
    </message>
    <message>
        <source>CQ History Line</source>
        <translation>CQ 履歴の線</translation>
    </message>
    <message>
        <source>dEGG Minimum History Line</source>
        <translation>dEGG 最小値の履歴の線</translation>
    </message>
    <message>
        <source>dEGG Maximum History Line</source>
        <translation>dEGG 最大値の履歴の線</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>解析ビュー</translation>
    </message>
</context>
<context>
    <name>CombineMonoToStereoDialog</name>
    <message>
        <source>Combine Mono to Stereo</source>
        <translation>モノラルをステレオに結合</translation>
    </message>
    <message>
        <source>Select two mono files to be combined into a stereo file:</source>
        <translation>ステレオファイルに結合する 2 つのモノラルファイルを選択してください:</translation>
    </message>
    <message>
        <source>Left Channel:</source>
        <translation>左チャンネル:</translation>
    </message>
    <message>
        <source>Right Channel:</source>
        <translation>右チャンネル:</translation>
    </message>
    <message>
        <source>Please select files with the same sampling rate.</source>
        <translation>同じサンプリングレートのファイルを選択してください。</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusDataCtrl</name>
    <message>
        <source>Inner and outer end</source>
        <translation>内側と外側の端</translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation>単一周波数</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>周期とオクターブ</translation>
    </message>
    <message>
        <source>Overtone</source>
        <translation>倍音</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>声</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>カスタムカラー</translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation>開始色から終了色</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Range type</source>
        <translation>範囲の種類</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>トラック数</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>色の種類</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>開始色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>終了色</translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation>外側の終端</translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation>内側の終端</translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation>内側の始端</translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation>外側の始端</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation>基本周波数の範囲</translation>
    </message>
    <message>
        <source>Uncheck &quot;Show in list&quot; to hide this category from the list on the Staff View.</source>
        <translation>五線譜ビューの一覧からこのカテゴリを隠すには「一覧に表示」をオフにしてください。</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>プロファイル:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>名前変更 / コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>一覧に表示</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrl</name>
    <message>
        <source>Thickness</source>
        <translation>太さ</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>フォントと色</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>プロファイル:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>名前変更 / コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>読み取り専用</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>フォントと色</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysCtrl</name>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>キーを追加</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>キーをクリア</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation>詳細設定</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>Extra Small</source>
        <translation>極小</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>極大</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>ユーザーインターフェース</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>システムに従う</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Reopen files at their last time range</source>
        <translation>ファイルを前回の時間範囲で開き直す</translation>
    </message>
    <message>
        <source>Unchecked: files open at the initial time range. Video zoom and pan are always remembered.</source>
        <translation>オフ: ファイルは初期の時間範囲で開きます。ビデオのズームとパンは常に記憶されます。</translation>
    </message>
    <message>
        <source>Cache Folder</source>
        <translation>キャッシュフォルダー</translation>
    </message>
    <message>
        <source>Select command</source>
        <translation>コマンドを選択</translation>
    </message>
    <message>
        <source>Clear Cache Folder</source>
        <translation>キャッシュフォルダーを空にする</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Finder で表示</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>ログレベル</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>Debug + Graphics</source>
        <translation>デバッグ + グラフィックス</translation>
    </message>
    <message>
        <source>Debug + Audio</source>
        <translation>デバッグ + オーディオ</translation>
    </message>
    <message>
        <source>Debug + Gestures</source>
        <translation>デバッグ + ジェスチャー</translation>
    </message>
    <message>
        <source>Debug + Everything</source>
        <translation>デバッグ + すべて</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>エンコーダー</translation>
    </message>
    <message>
        <source>Default File Type</source>
        <translation>既定のファイル形式</translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation>MP3 の圧縮品質</translation>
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
        <translation>すべての補助時間軸を表示 (波形、EGG、ビブラート)</translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation>スペクトログラムのスクロールモード</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>スクロール</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>ページ送り</translation>
    </message>
    <message>
        <source>Show Spectrogram Orientation Buttons</source>
        <translation>スペクトログラムの向きボタンを表示</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>ツールバーをフローティング可能にする</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>ツールバーのアイコンサイズ</translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation>コンテキストメニューのタイトルを表示</translation>
    </message>
    <message>
        <source>Cache folder was emptied (some files that are in use may remain).</source>
        <translation>キャッシュフォルダーを空にしました (使用中のファイルは残る場合があります)。</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Cache Folder (%1)</source>
        <translation>キャッシュフォルダー (%1)</translation>
    </message>
    <message>
        <source>Clear recording after this many seconds</source>
        <translation>この秒数を過ぎたら録音をクリア</translation>
    </message>
    <message>
        <source>Close unsaved files without confirmation</source>
        <translation>未保存のファイルを確認なしで閉じる</translation>
    </message>
    <message>
        <source>Open Web Links</source>
        <translation>Web リンクを開く</translation>
    </message>
    <message>
        <source>Auto paste weblinks when opening web link dialog</source>
        <translation>Web リンクダイアログを開くときに Web リンクを自動で貼り付ける</translation>
    </message>
    <message>
        <source>File Export</source>
        <translation>ファイルの書き出し</translation>
    </message>
    <message>
        <source>Show exported files in Finder</source>
        <translation>書き出したファイルを Finder で表示</translation>
    </message>
    <message>
        <source>Save an export profile (.tqshot) next to exported images, videos and data (experimental)</source>
        <translation>書き出した画像、ビデオ、データの横に書き出しプロファイル (.tqshot) を保存 (試験的)</translation>
    </message>
    <message>
        <source>Show Vowel Chart Toolbar</source>
        <translation>母音図ツールバーを表示</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>倍音マトリクスを表示</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>倍音の母音を表示</translation>
    </message>
    <message>
        <source>Show note names for f1/f2</source>
        <translation>f1/f2 の音名を表示</translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation>目盛りモード</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>線形</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>対数</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <source>Play Vowels</source>
        <translation>母音を再生</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Backend P</source>
        <translation>バックエンド P</translation>
    </message>
    <message>
        <source>Backend R</source>
        <translation>バックエンド R</translation>
    </message>
    <message>
        <source>Audio Backend</source>
        <translation>オーディオバックエンド</translation>
    </message>
    <message>
        <source>List per-app audio sources</source>
        <translation>アプリごとのオーディオソースを一覧表示</translation>
    </message>
    <message>
        <source>Disable sleep for recording and playback</source>
        <translation>録音・再生中はスリープを無効にする</translation>
    </message>
    <message>
        <source>Frequency Filters</source>
        <translation>周波数フィルター</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>フィルターのサイズ</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>サンプリングレート</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Show video view when recording</source>
        <translation>録音中にビデオビューを表示</translation>
    </message>
    <message>
        <source>Use hardware video decoding</source>
        <translation>ハードウェアビデオデコードを使う</translation>
    </message>
    <message>
        <source>Highlight cached frames in filmstrips</source>
        <translation>フィルムストリップでキャッシュ済みのフレームを強調表示</translation>
    </message>
    <message>
        <source>Frames the video decoder keeps in memory for stepping are drawn in green on the video filmstrips.</source>
        <translation>ビデオデコーダーがコマ送り用にメモリに保持しているフレームは、ビデオのフィルムストリップ上に緑色で描かれます。</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
</context>
<context>
    <name>CustomizeToolbarsDialog</name>
    <message>
        <source>Transport</source>
        <translation>トランスポート</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Filters / Rulers</source>
        <translation>フィルター / ルーラー</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>スライダー</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>母音図</translation>
    </message>
    <message>
        <source>Customize Toolbars</source>
        <translation>ツールバーのカスタマイズ</translation>
    </message>
    <message>
        <source>Available Elements:</source>
        <translation>利用可能な要素:</translation>
    </message>
    <message>
        <source>Current Toolbar:</source>
        <translation>現在のツールバー:</translation>
    </message>
    <message>
        <source>Drag items from here to the current toolbar.</source>
        <translation>ここから現在のツールバーに項目をドラッグします。</translation>
    </message>
    <message>
        <source>Drop items here, or rearrange them with the mouse.</source>
        <translation>ここに項目をドロップするか、マウスで並べ替えます。</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数:</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>ツールバーをフローティング可能にする</translation>
    </message>
    <message>
        <source>Toolbars can be detached from the main window or docked at its other edges.</source>
        <translation>ツールバーはメインウィンドウから切り離したり、ほかの端にドッキングしたりできます。</translation>
    </message>
    <message>
        <source>Icon Size:</source>
        <translation>アイコンサイズ:</translation>
    </message>
    <message>
        <source>Toolbar Controls</source>
        <translation>ツールバーのコントロール</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>%1 行目</translation>
    </message>
</context>
<context>
    <name>DocumentSliderFileSession</name>
    <message>
        <source>Could not write the MIDI file %1</source>
        <translation>MIDI ファイル %1 を書き込めませんでした</translation>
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
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>トラックのオフセットを調整</translation>
    </message>
    <message>
        <source>Check the streams to move. Click a Starts at value to edit it.</source>
        <translation>移動するストリームをチェックします。「開始位置」の値をクリックすると編集できます。</translation>
    </message>
    <message>
        <source>Start Every Stream at Zero</source>
        <translation>すべてのストリームをゼロから開始</translation>
    </message>
    <message>
        <source>Undo all alignment, including the import&apos;s, for every stream, checked or not.</source>
        <translation>チェックの有無にかかわらず、すべてのストリームについて読み込み時のものを含むすべての位置合わせを元に戻します。</translation>
    </message>
    <message>
        <source>Auto-Align Audio Tracks</source>
        <translation>オーディオトラックを自動位置合わせ</translation>
    </message>
    <message>
        <source>Align the first audio track to the second by cross-correlation, as Add Second Audio Track does. Needs two audio tracks.</source>
        <translation>「2 つ目のオーディオトラックを追加」と同様に、相互相関で 1 つ目のオーディオトラックを 2 つ目に合わせます。オーディオトラックが 2 つ必要です。</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>移動量</translation>
    </message>
    <message>
        <source>How far to move the checked streams.</source>
        <translation>チェックしたストリームを移動する量。</translation>
    </message>
    <message>
        <source>Unit of the amount. Changing it converts the amount.</source>
        <translation>量の単位。変更すると量が換算されます。</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Move the checked streams earlier on the timeline.</source>
        <translation>チェックしたストリームをタイムライン上で前へ移動します。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後へ</translation>
    </message>
    <message>
        <source>Move the checked streams later on the timeline.</source>
        <translation>チェックしたストリームをタイムライン上で後へ移動します。</translation>
    </message>
    <message>
        <source>Microphone Distance</source>
        <translation>マイクの距離</translation>
    </message>
    <message>
        <source>Distance from the Sound Source:</source>
        <translation>音源からの距離:</translation>
    </message>
    <message>
        <source>How far the microphone stood from what it recorded.</source>
        <translation>マイクと録音対象との距離。</translation>
    </message>
    <message>
        <source>Move Earlier by This Delay</source>
        <translation>この遅延分だけ前へ移動</translation>
    </message>
    <message>
        <source>Move the checked streams earlier by the time sound takes to travel this distance.</source>
        <translation>チェックしたストリームを、音がこの距離を伝わる時間だけ前へ移動します。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1%2 %3</source>
        <translation>%1%2 %3</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>開始位置</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline, in the Move By unit. Negative values cut off its beginning. Click to edit.</source>
        <translation>このストリームがタイムライン上で始まる位置 (移動量の単位)。負の値では先頭が切り取られます。クリックして編集します。</translation>
    </message>
    <message>
        <source>video frames</source>
        <translation>ビデオフレーム</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>ファイルが開かれていません。</translation>
    </message>
    <message>
        <source>Check at least one stream to move.</source>
        <translation>移動するストリームを少なくとも 1 つチェックしてください。</translation>
    </message>
    <message>
        <source>Every stream is checked, so there is nothing left for them to move against.</source>
        <translation>すべてのストリームがチェックされているため、基準となるストリームが残っていません。</translation>
    </message>
    <message>
        <source>= %1 ms</source>
        <translation>= %1 ms</translation>
    </message>
    <message>
        <source>Could not adjust the offset. See the log for details.</source>
        <translation>オフセットを調整できませんでした。詳細はログを参照してください。</translation>
    </message>
    <message>
        <source>Auto-align was canceled. Nothing changed.</source>
        <translation>自動位置合わせはキャンセルされました。変更はありません。</translation>
    </message>
    <message>
        <source>Auto-aligned: %1 now starts %2 ms %3. Confidence %4%.</source>
        <translation>自動位置合わせ完了: %1 は %2 ms %3 開始します。信頼度 %4%。</translation>
    </message>
    <message>
        <source>later</source>
        <translation>遅く</translation>
    </message>
    <message>
        <source>earlier</source>
        <translation>早く</translation>
    </message>
    <message>
        <source>The audio tracks are already aligned.</source>
        <translation>オーディオトラックはすでに揃っています。</translation>
    </message>
    <message>
        <source>The two audio tracks do not appear to correlate. Nothing changed.</source>
        <translation>2 つのオーディオトラックに相関が見られません。変更はありません。</translation>
    </message>
</context>
<context>
    <name>EggSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG 履歴</translation>
    </message>
    <message>
        <source>EGG Wavegram</source>
        <translation>EGG ウェーブグラム</translation>
    </message>
    <message>
        <source>dEGG Wavegram</source>
        <translation>dEGG ウェーブグラム</translation>
    </message>
    <message>
        <source>Contact Quotient (CQ)</source>
        <translation>接触率 (CQ)</translation>
    </message>
    <message>
        <source>Close / dEGG Max</source>
        <translation>閉鎖 / dEGG 最大</translation>
    </message>
    <message>
        <source>Open / dEGG Min</source>
        <translation>開放 / dEGG 最小</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>小型の短時間 EGG</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>短時間オーディオ / EGG</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation>オーディオの微分</translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation>電気声門図 (EGG)</translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation>EGG の微分 (dEGG)</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>カーソルの線</translation>
    </message>
    <message>
        <source>EGG on top</source>
        <translation>EGG を上に表示</translation>
    </message>
    <message>
        <source>Audio Delay:</source>
        <translation>オーディオの遅延:</translation>
    </message>
    <message>
        <source>Periods Shown:</source>
        <translation>表示する周期数:</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Invert Displayed Polarity:</source>
        <translation>表示極性を反転:</translation>
    </message>
    <message>
        <source>Smoothing Radius:</source>
        <translation>平滑化半径:</translation>
    </message>
    <message>
        <source>Contact Quotient Determination</source>
        <translation>接触率の決定方法</translation>
    </message>
    <message>
        <source>Use dEGG peaks</source>
        <translation>dEGG のピークを使う</translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation>基準レベル:</translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation>ウェーブグラム</translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation>EGG ウェーブグラムのカラーマップ:</translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation>dEGG ウェーブグラムのカラーマップ:</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Show the EGG History: Contact Quotient and Wavegram over time.</source>
        <translation>&lt;b&gt;EGG 履歴&lt;/b&gt;&lt;br/&gt;EGG 履歴 (接触率とウェーブグラムの時間変化) を表示します。</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>EGG 信号をウェーブグラムとして表示します。</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>dEGG 信号をウェーブグラムとして表示します。</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>接触率の時間変化を表示します。</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>閉鎖速度のピークの時間変化を表示します。</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>開放速度のピークの時間変化を表示します。</translation>
    </message>
    <message>
        <source>Show a small Short-Term EGG view next to the Wavegrams of the EGG History.</source>
        <translation>EGG 履歴のウェーブグラムの横に小型の短時間 EGG ビューを表示します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term Audio / EGG&lt;/b&gt;&lt;br/&gt;Show a Short-Term View of the audio and EGG signals.</source>
        <translation>&lt;b&gt;短時間オーディオ / EGG&lt;/b&gt;&lt;br/&gt;オーディオ信号と EGG 信号の短時間ビューを表示します。</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>オーディオ波形を表示します。</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>オーディオ波形の微分を表示します。</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>EGG 信号を表示します。</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>EGG 信号の微分 (dEGG) を表示します。</translation>
    </message>
    <message>
        <source>Draw the EGG signal on top of the audio waveform on the Short-Term View.</source>
        <translation>短時間ビューで EGG 信号をオーディオ波形の上に描きます。</translation>
    </message>
    <message>
        <source>Audio offset that compensates for the delay between the EGG and the microphone.</source>
        <translation>EGG とマイクの間の遅延を補正するオーディオのオフセット。</translation>
    </message>
    <message>
        <source>How many periods the Short-Term View shows. Scrolling or pinching on the view changes it too.</source>
        <translation>短時間ビューに表示する周期の数。ビュー上でのスクロールやピンチでも変更できます。</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the audio waveform on the Short-Term View.</source>
        <translation>短時間ビューでオーディオ波形の表示極性を反転します。</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the EGG signal on the Short-Term View.</source>
        <translation>短時間ビューで EGG 信号の表示極性を反転します。</translation>
    </message>
    <message>
        <source>Smoothing applied to the EGG signal before computing derivatives, as a percentage of the cycle length.</source>
        <translation>微分を計算する前に EGG 信号に適用する平滑化 (周期長に対する割合)。</translation>
    </message>
    <message>
        <source>Find the glottal closing and opening from the dEGG peaks instead of the Criterion Level.</source>
        <translation>基準レベルではなく dEGG のピークから声門の閉鎖と開放を求めます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The EGG signal counts as closed above this level and as open below it.</source>
        <translation>&lt;b&gt;基準レベル&lt;/b&gt;&lt;br/&gt;EGG 信号はこのレベルより上で閉鎖、下で開放とみなされます。</translation>
    </message>
    <message>
        <source>Reset the Smoothing Radius and the Contact Quotient Determination to their defaults.</source>
        <translation>平滑化半径と接触率の決定方法を既定値に戻します。</translation>
    </message>
</context>
<context>
    <name>ExportAudioDialog</name>
    <message>
        <source>audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>今すぐ書き出す</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>オーディオの書き出し</translation>
    </message>
    <message>
        <source>Output Audio File</source>
        <translation>出力オーディオファイル</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>編集したファイル (保存時のまま)</translation>
    </message>
    <message>
        <source>Export the edited recording exactly as the Save command writes it: original speed, no playback filters.</source>
        <translation>編集した録音を「保存」コマンドと同じく書き出します: 元の速度、再生フィルターなし。</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>聞こえるとおり (再生時のまま)</translation>
    </message>
    <message>
        <source>Export the audio as you hear it, with the current playback speed and filters.</source>
        <translation>現在の再生速度とフィルターを適用し、聞こえるとおりにオーディオを書き出します。</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>Audio file format to export.</source>
        <translation>書き出すオーディオファイルの形式。</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>品質:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>圧縮:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Export the audio now.</source>
        <translation>今すぐオーディオを書き出します。</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting audio.</source>
        <translation>オーディオを書き出すフォルダーを指定してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by the &quot;What you hear&quot; export.
Choose a different file name.</source>
        <translation>&quot;%1&quot; はこのセッションで開かれているため、「聞こえるとおり」の書き出しで置き換えることはできません。
別のファイル名を選んでください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by a partial export.
Choose a different file name.</source>
        <translation>&quot;%1&quot; はこのセッションで開かれているため、部分的な書き出しで置き換えることはできません。
別のファイル名を選んでください。</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>書き出す録音が開かれていません。</translation>
    </message>
    <message>
        <source>There was an error exporting the audio: %1</source>
        <translation>オーディオの書き出し中にエラーが発生しました: %1</translation>
    </message>
</context>
<context>
    <name>ExportDialogBase</name>
    <message>
        <source>Keep dialog open</source>
        <translation>ダイアログを開いたままにする</translation>
    </message>
    <message>
        <source>Keep this dialog open after exporting so you can export again.</source>
        <translation>書き出し後もこのダイアログを開いたままにして、再度書き出せるようにします。</translation>
    </message>
    <message>
        <source>Export with Keyboard Shortcut (%1)</source>
        <translation>キーボードショートカットで書き出す (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>No Keyboard Shortcut Set</source>
        <translation>キーボードショートカットが設定されていません</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>出力フォルダー:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>書き出しエラー</translation>
    </message>
    <message>
        <source>Confirm Export</source>
        <translation>書き出しの確認</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>ファイル &quot;%1&quot; はすでに存在します。
置き換えますか?</translation>
    </message>
</context>
<context>
    <name>ExportFileNamesController</name>
    <message>
        <source>Folder where the exported %1 will be saved.</source>
        <translation>書き出した%1を保存するフォルダー。</translation>
    </message>
    <message>
        <source>Browse for the output folder.</source>
        <translation>出力フォルダーを参照します。</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>現在の録音の場所を使う</translation>
    </message>
    <message>
        <source>Save the %1 in the same folder as the current recording.</source>
        <translation>%1を現在の録音と同じフォルダーに保存します。</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>書き出し時にフォルダーを開く</translation>
    </message>
    <message>
        <source>Open the output folder after exporting.</source>
        <translation>書き出し後に出力フォルダーを開きます。</translation>
    </message>
    <message>
        <source>Name of the exported %1 file.</source>
        <translation>書き出す%1ファイルの名前。</translation>
    </message>
    <message>
        <source>Browse to choose the output file name and location.</source>
        <translation>参照して出力ファイルの名前と場所を選びます。</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>現在の録音の名前を使う</translation>
    </message>
    <message>
        <source>Use the name of the current recording for the exported %1.</source>
        <translation>書き出す%1に現在の録音の名前を使います。</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>無効な場所</translation>
    </message>
    <message>
        <source>Invalid target folder. Please choose a folder in your Documents or another location.</source>
        <translation>無効な保存先フォルダーです。書類フォルダーなどの場所を選んでください。</translation>
    </message>
    <message>
        <source>The output folder cannot be created or is not writable:
%1</source>
        <translation>出力フォルダーを作成できないか、書き込みできません:
%1</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>無効なファイル名</translation>
    </message>
    <message>
        <source>The file name must not contain &quot;/&quot;, &quot;\&quot; or name a folder (&quot;.&quot;, &quot;..&quot;).</source>
        <translation>ファイル名に &quot;/&quot; や &quot;\&quot; を含めたり、フォルダー (&quot;.&quot;, &quot;..&quot;) を指定したりすることはできません。</translation>
    </message>
    <message>
        <source>Please specify a file name.</source>
        <translation>ファイル名を指定してください。</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Please choose another location, such as your Documents folder.</source>
        <translation>書類フォルダーなど、別の場所を選んでください。</translation>
    </message>
</context>
<context>
    <name>ExportFrameRateController</name>
    <message>
        <source>(no source video)</source>
        <translation>(元のビデオなし)</translation>
    </message>
    <message>
        <source>%1 fps  (source %2, %3x speed)</source>
        <translation>%1 fps  (元 %2、%3 倍速)</translation>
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
        <translation>キーボードショートカットで書き出す</translation>
    </message>
    <message>
        <source>Settings saved. Press %1 at any time to capture an image.</source>
        <translation>設定を保存しました。%1 を押すといつでも画像をキャプチャできます。</translation>
    </message>
    <message>
        <source>Include mouse cursor in capture</source>
        <translation>キャプチャにマウスカーソルを含める</translation>
    </message>
</context>
<context>
    <name>ExportImageDialog</name>
    <message>
        <source>video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>チェック:</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>画像サイズ:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>出力フォルダー:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>品質:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>画像の書き出し</translation>
    </message>
    <message>
        <source>Export Area</source>
        <translation>書き出す領域</translation>
    </message>
    <message>
        <source>Entire window</source>
        <translation>ウィンドウ全体</translation>
    </message>
    <message>
        <source>Export the whole application window.</source>
        <translation>アプリケーションのウィンドウ全体を書き出します。</translation>
    </message>
    <message>
        <source>With menu</source>
        <translation>メニューを含める</translation>
    </message>
    <message>
        <source>Include the menu bar in the export.</source>
        <translation>メニューバーを書き出しに含めます。</translation>
    </message>
    <message>
        <source>Selected views:</source>
        <translation>選択したビュー:</translation>
    </message>
    <message>
        <source>Export only the views selected in the list below.</source>
        <translation>下の一覧で選択したビューのみを書き出します。</translation>
    </message>
    <message>
        <source>Select which views are included in the export.</source>
        <translation>書き出しに含めるビューを選択します。</translation>
    </message>
    <message>
        <source>all</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Select all views.</source>
        <translation>すべてのビューを選択します。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Deselect all views.</source>
        <translation>すべてのビューの選択を解除します。</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported.</source>
        <translation>書き出す領域のサイズ (ピクセル)。</translation>
    </message>
    <message>
        <source>Set Size…</source>
        <translation>サイズを設定…</translation>
    </message>
    <message>
        <source>Resize the window or selected views to an exact pixel size.</source>
        <translation>ウィンドウまたは選択したビューを正確なピクセルサイズに変更します。</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>現在の録音の場所を使う</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>書き出し時にフォルダーを開く</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>現在の録音の名前を使う</translation>
    </message>
    <message>
        <source>Exported Time Range</source>
        <translation>書き出す時間範囲</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>選択範囲:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>表示範囲:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>録音全体:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>元と同じ:</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>カスタムフレームレート:</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>ビデオの設定</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>File type of the exported image. PNG keeps every pixel exactly; JPEG and WebP files are smaller.</source>
        <translation>書き出す画像のファイル形式。PNG はすべてのピクセルを正確に保持し、JPEG と WebP はファイルが小さくなります。</translation>
    </message>
    <message>
        <source>Compression quality. Higher is larger but sharper.</source>
        <translation>圧縮品質。高いほどファイルは大きく、鮮明になります。</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>今すぐビデオを書き出します。</translation>
    </message>
    <message>
        <source>Export the image now.</source>
        <translation>今すぐ画像を書き出します。</translation>
    </message>
    <message>
        <source>Set up a keyboard shortcut that exports an image without opening this dialog.</source>
        <translation>このダイアログを開かずに画像を書き出すキーボードショートカットを設定します。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Export View as Video</source>
        <translation>ビューをビデオとして書き出す</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>ビデオの書き出し</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>今すぐ書き出す</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>出力ビデオファイル</translation>
    </message>
    <message>
        <source>Output Image File</source>
        <translation>出力画像ファイル</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>MP4 ビデオ (*.mp4)</translation>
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
        <translation>画像の書き出し用のキーボードショートカットが設定されていません。
設定 &gt; キーボードショートカット &gt; %1 で設定してください。</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting images.</source>
        <translation>画像を書き出すフォルダーを指定してください。</translation>
    </message>
    <message>
        <source>Please select a window area to be exported.</source>
        <translation>書き出すウィンドウ領域を選択してください。</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>PNG 画像</translation>
    </message>
    <message>
        <source>JPEG Image</source>
        <translation>JPEG 画像</translation>
    </message>
    <message>
        <source>WebP Image</source>
        <translation>WebP 画像</translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export MIDI File</source>
        <translation>MIDI ファイルの書き出し</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation>MIDI の書き出し:</translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation>基本ピッチのみ</translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation>基本音と倍音</translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation>ピッチを最も近いピアノの音に合わせる</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation>MIDI ファイル (*.mid);;すべてのファイル (*.*)</translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation>MP3 書き出しオプション</translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation>ビットレート (kbit/s):</translation>
    </message>
    <message>
        <source>Average bitrate. Higher is better quality and a larger file.</source>
        <translation>平均ビットレート。高いほど高品質でファイルが大きくなります。</translation>
    </message>
</context>
<context>
    <name>ExportProfile</name>
    <message>
        <source>Screenshot of %1</source>
        <translation>%1 のスクリーンショット</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Open Screenshot Profile</source>
        <translation>スクリーンショットプロファイルを開く</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a screenshot profile.</source>
        <translation>ファイル %1 をスクリーンショットプロファイルとして開けませんでした。</translation>
    </message>
    <message>
        <source>The screenshot profile %1 was applied, but the picture may differ from the one it was saved with:</source>
        <translation>スクリーンショットプロファイル %1 を適用しましたが、画像は保存時のものと異なる場合があります:</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>書き出しプロファイル</translation>
    </message>
</context>
<context>
    <name>ExportRangeController</name>
    <message>
        <source>Exported Time Range</source>
        <translation>書き出す時間範囲</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>選択範囲:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>表示範囲:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>録音全体:</translation>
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
        <translation>エンコーダーの品質プリセット。高いほどファイルは大きく、きれいになります。</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4 ビデオ (*.mp4)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>今すぐ書き出す</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>ビデオの書き出し</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>出力ビデオファイル</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>編集したファイル (保存時のまま)</translation>
    </message>
    <message>
        <source>Export the edited video exactly as saved: original speed, no playback filters.</source>
        <translation>編集したビデオを保存時のまま書き出します: 元の速度、再生フィルターなし。</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>聞こえるとおり (再生時のまま)</translation>
    </message>
    <message>
        <source>Export as you hear it, with the current playback speed and filters. The picture stays in sync.</source>
        <translation>現在の再生速度とフィルターを適用し、聞こえるとおりに書き出します。映像は同期したままです。</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>ビデオの設定</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解像度:</translation>
    </message>
    <message>
        <source>Output resolution. Presets scale to the target height, keeping the source aspect ratio.</source>
        <translation>出力解像度。プリセットは元の縦横比を保ったまま目標の高さに拡大縮小します。</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>カスタムサイズ:</translation>
    </message>
    <message>
        <source>Custom output size. A size whose aspect ratio differs from the source is letterboxed (black bars), never stretched.</source>
        <translation>カスタムの出力サイズ。縦横比が元と異なる場合は引き伸ばさず、レターボックス (黒帯) になります。</translation>
    </message>
    <message>
        <source>Swap width and height (for vertical video)</source>
        <translation>幅と高さを入れ替える (縦長のビデオ用)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>品質:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>元と同じ:</translation>
    </message>
    <message>
        <source>Keep the source video&apos;s own frame rate.</source>
        <translation>元のビデオのフレームレートを保ちます。</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>カスタムフレームレート:</translation>
    </message>
    <message>
        <source>Output frame rate. Pick a preset or type one, including fractional rates such as 29.97.</source>
        <translation>出力フレームレート。プリセットを選ぶか、29.97 のような小数を含む値を入力します。</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Include audio track</source>
        <translation>オーディオトラックを含める</translation>
    </message>
    <message>
        <source>Mux the edited audio into the exported video.</source>
        <translation>編集したオーディオを書き出すビデオに多重化します。</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>Audio codec for the muxed track: AAC (lossy, smaller file) or ALAC (lossless, larger file).</source>
        <translation>多重化するトラックのオーディオコーデック: AAC (非可逆、ファイルが小さい) または ALAC (可逆、ファイルが大きい)。</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>ビットレート:</translation>
    </message>
    <message>
        <source>Bitrate for the muxed AAC audio track (not used for lossless ALAC).</source>
        <translation>多重化する AAC オーディオトラックのビットレート (可逆の ALAC では使われません)。</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>今すぐビデオを書き出します。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>このダイアログのオンラインマニュアルを開きます。</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>元と同じ</translation>
    </message>
    <message>
        <source>720p (HD)</source>
        <translation>720p (HD)</translation>
    </message>
    <message>
        <source>1080p (Full HD)</source>
        <translation>1080p (フル HD)</translation>
    </message>
    <message>
        <source>2160p (4K)</source>
        <translation>2160p (4K)</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>カスタム…</translation>
    </message>
    <message>
        <source>AAC (lossy)</source>
        <translation>AAC (非可逆)</translation>
    </message>
    <message>
        <source>ALAC (lossless)</source>
        <translation>ALAC (可逆)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting video.</source>
        <translation>ビデオを書き出すフォルダーを指定してください。</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>書き出す録音が開かれていません。</translation>
    </message>
    <message>
        <source>This session has no video to export.</source>
        <translation>このセッションには書き出すビデオがありません。</translation>
    </message>
    <message>
        <source>There was an error exporting the video: %1</source>
        <translation>ビデオの書き出し中にエラーが発生しました: %1</translation>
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
        <translation>最高</translation>
    </message>
</context>
<context>
    <name>FailureReasons</name>
    <message>
        <source>No space left on device</source>
        <translation>デバイスに空き領域がありません</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>許可がありません</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み込み専用ファイルシステムです</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスク使用量制限を超過しました</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>そのようなファイルやディレクトリはありません</translation>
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
        <translation>%1 そのものではなく、デコードしたオーディオから変換します。</translation>
    </message>
    <message>
        <source>Convert Format</source>
        <translation>形式の変換</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>現在:</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>変更後:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>サンプリングレート:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>ビット深度:</translation>
    </message>
    <message>
        <source>Channel Format:</source>
        <translation>チャンネル形式:</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>サンプリングレート</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>ビット深度</translation>
    </message>
    <message>
        <source>Convert into a new document:</source>
        <translation>新しいドキュメントに変換:</translation>
    </message>
    <message>
        <source>the video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>the second audio track</source>
        <translation>2 つ目のオーディオトラック</translation>
    </message>
    <message>
        <source>the edit history</source>
        <translation>編集履歴</translation>
    </message>
    <message>
        <source>Audio only - it will not carry over %1.</source>
        <translation>オーディオのみ - %1 は引き継がれません。</translation>
    </message>
    <message>
        <source>the note sliders</source>
        <translation>音スライダー</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The file %1 was changed by another program after it was opened. Its audio can no longer be read as it was opened; the document is not saved while it reads that file.</source>
        <translation>ファイル %1 は開いた後に別のプログラムによって変更されました。その音声は開いたときのようには読み取れません。このファイルを読み取っている間、ドキュメントは保存されません。</translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>Open web link</source>
        <translation>Web リンクを開く</translation>
    </message>
    <message>
        <source>Generating video</source>
        <translation>ビデオを生成中</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>2 つ目のオーディオトラックを追加</translation>
    </message>
    <message>
        <source>Auto-align audio tracks</source>
        <translation>オーディオトラックを自動位置合わせ</translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation>データを書き出し中</translation>
    </message>
    <message>
        <source>%i seconds</source>
        <translation>%i 秒</translation>
    </message>
    <message>
        <source>%i:%02i minutes</source>
        <translation>%i:%02i 分</translation>
    </message>
    <message>
        <source>(%1 left)</source>
        <translation>(残り %1)</translation>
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
        <translation>オーディオトラックを読み込み中</translation>
    </message>
    <message>
        <source>Aligning audio tracks</source>
        <translation>オーディオトラックの位置合わせ中</translation>
    </message>
</context>
<context>
    <name>FilterParamEditor</name>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>帯域幅</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>モデル:</translation>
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
        <translation>フィルターのパラメーター</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>帯域幅をリセット</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>ゲインをリセット</translation>
    </message>
</context>
<context>
    <name>FontTable</name>
    <message>
        <source>Slider Labels</source>
        <translation>スライダーのラベル</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>目盛り</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>五線譜ビュー</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>マーカー</translation>
    </message>
    <message>
        <source>Text Display</source>
        <translation>テキスト表示</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>倍音の番号</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>母音図</translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation>倍音の母音</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>統計パネル</translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation>EGG 表示</translation>
    </message>
</context>
<context>
    <name>GestureHelpModel</name>
    <message>
        <source>Zooming the time axis</source>
        <translation>時間軸のズーム</translation>
    </message>
    <message>
        <source>Zooming the frequency axis</source>
        <translation>周波数軸のズーム</translation>
    </message>
    <message>
        <source>Zooming the intensity range</source>
        <translation>強度範囲のズーム</translation>
    </message>
    <message>
        <source>Zooming the amplitude range</source>
        <translation>振幅範囲のズーム</translation>
    </message>
    <message>
        <source>Zooming the vibrato rate range</source>
        <translation>ビブラートの速さの範囲のズーム</translation>
    </message>
    <message>
        <source>Zooming the vibrato extent range</source>
        <translation>ビブラートの幅の範囲のズーム</translation>
    </message>
    <message>
        <source>Zooming the video</source>
        <translation>ビデオのズーム</translation>
    </message>
    <message>
        <source>Changing the number of periods shown</source>
        <translation>表示する周期数の変更</translation>
    </message>
    <message>
        <source>Scrolling in time</source>
        <translation>時間のスクロール</translation>
    </message>
    <message>
        <source>Moving the frequency range</source>
        <translation>周波数範囲の移動</translation>
    </message>
    <message>
        <source>Moving the intensity range</source>
        <translation>強度範囲の移動</translation>
    </message>
    <message>
        <source>Moving the amplitude range</source>
        <translation>振幅範囲の移動</translation>
    </message>
    <message>
        <source>Moving the vibrato rate range</source>
        <translation>ビブラートの速さの範囲の移動</translation>
    </message>
    <message>
        <source>Moving the vibrato extent range</source>
        <translation>ビブラートの幅の範囲の移動</translation>
    </message>
    <message>
        <source>Moving the video image</source>
        <translation>ビデオ画像の移動</translation>
    </message>
    <message>
        <source>This gesture has no effect here</source>
        <translation>このジェスチャーはここでは効果がありません</translation>
    </message>
    <message>
        <source>time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Horizontal swipe</source>
        <translation>横スワイプ</translation>
    </message>
    <message>
        <source>Vertical swipe</source>
        <translation>縦スワイプ</translation>
    </message>
    <message>
        <source>Two-finger swipe</source>
        <translation>2 本指スワイプ</translation>
    </message>
    <message>
        <source>Horizontal pinch</source>
        <translation>横ピンチ</translation>
    </message>
    <message>
        <source>Vertical pinch</source>
        <translation>縦ピンチ</translation>
    </message>
    <message>
        <source>Diagonal pinch</source>
        <translation>斜めピンチ</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>ピンチ</translation>
    </message>
    <message>
        <source>Only a horizontal swipe works here</source>
        <translation>ここでは横スワイプのみ有効です</translation>
    </message>
    <message>
        <source>Only a horizontal pinch works here</source>
        <translation>ここでは横ピンチのみ有効です</translation>
    </message>
    <message>
        <source>Only a vertical swipe works here</source>
        <translation>ここでは縦スワイプのみ有効です</translation>
    </message>
    <message>
        <source>Only a vertical pinch works here</source>
        <translation>ここでは縦ピンチのみ有効です</translation>
    </message>
    <message>
        <source>Zooming %1 and %2</source>
        <translation>%1 と %2 のズーム</translation>
    </message>
</context>
<context>
    <name>GraphDocumentView</name>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - 非圧縮 (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - 可逆圧縮 (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - 非可逆圧縮 (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - 非可逆圧縮 (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>There was an error saving the project: %1</source>
        <translation>プロジェクトの保存中にエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>保存エラー</translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation>ファイルの保存中にエラーが発生しました: %1</translation>
    </message>
</context>
<context>
    <name>HotkeyTable</name>
    <message>
        <source>Rulers</source>
        <translation>ルーラー</translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation>平均スペクトル</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Export Image Keyboard Shortcut</source>
        <translation>画像書き出しのキーボードショートカット</translation>
    </message>
</context>
<context>
    <name>IOException</name>
    <message>
        <source>ERROR: Could not write file: %1 (%2).</source>
        <translation>エラー: ファイル %1 を書き込めませんでした（%2）。</translation>
    </message>
    <message>
        <source>ERROR: Could not open file: %1 for writing.</source>
        <translation>エラー: ファイル %1 を書き込み用に開けませんでした。</translation>
    </message>
</context>
<context>
    <name>IPAChartView</name>
    <message>
        <source>Stop editing vowels</source>
        <translation>母音の編集を終了</translation>
    </message>
    <message>
        <source>Vowel Chart volume</source>
        <translation>母音図の音量</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量:</translation>
    </message>
    <message>
        <source>Move the characters with the mouse.</source>
        <translation>文字をマウスで移動します。</translation>
    </message>
</context>
<context>
    <name>IPAChartViewFrame</name>
    <message>
        <source>Vowel Chart</source>
        <translation>母音図</translation>
    </message>
</context>
<context>
    <name>ImageFormatController</name>
    <message>
        <source>PNG - lossless</source>
        <translation>PNG - 可逆圧縮</translation>
    </message>
    <message>
        <source>JPEG - lossy</source>
        <translation>JPEG - 非可逆圧縮</translation>
    </message>
    <message>
        <source>WebP - lossy</source>
        <translation>WebP - 非可逆圧縮</translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation>無音を挿入</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>長さ:</translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable Video Downloader</source>
        <translation>ビデオダウンローダーを有効にする</translation>
    </message>
    <message>
        <source>I understand and agree to these terms</source>
        <translation>これらの条件を理解し、同意します</translation>
    </message>
    <message>
        <source>When you open web links for media content, %3 will automatically install and run **YT-DLP**, an external command-line program from %1. This tool enables downloading audio and video files from [supported sites]%2.

Wendo Software is not affiliated with yt-dlp and makes no claims or guarantees about its availability, functionality, security, or safety. **For your protection**, yt-dlp runs in a sandboxed environment with restricted system access.

**By proceeding, you acknowledge and agree that:**

* You will use this program at your own risk, including but not limited to potential risks of computer damage, data loss, or security breaches.

* Some video hosting websites may prohibit downloading content in their terms of service. You assume full responsibility for checking and complying with such terms, as well as complying with all applicable laws in your jurisdiction.

* Wendo Software shall not be liable for any direct, indirect, incidental, special, or consequential damages arising from your use of yt-dlp or downloaded content.</source>
        <translation>メディアコンテンツの Web リンクを開くと、%3 は %1 の外部コマンドラインプログラム **YT-DLP** を自動的にインストールして実行します。このツールにより [対応サイト]%2 からオーディオファイルやビデオファイルをダウンロードできます。

Wendo Software は yt-dlp と提携しておらず、その可用性、機能、セキュリティ、安全性について何ら主張や保証をしません。**保護のため**、yt-dlp はシステムへのアクセスが制限されたサンドボックス環境で実行されます。

**続行することにより、以下を了承し同意したものとみなされます:**

* コンピューターの損傷、データの損失、セキュリティ侵害の潜在的なリスクを含め (ただしこれらに限らず)、本プログラムは自己責任で使用します。

* 一部の動画ホスティングサイトでは、利用規約でコンテンツのダウンロードを禁止している場合があります。そのような規約の確認と遵守、およびお住まいの地域で適用されるすべての法律の遵守については、あなたが全責任を負います。

* Wendo Software は、yt-dlp またはダウンロードしたコンテンツの使用から生じる直接的、間接的、付随的、特別、または結果的な損害について一切責任を負いません。</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>免責事項</translation>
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
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡体字中国語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>チェコ語</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体字中国語</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>カタルーニャ語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Use system language</source>
        <translation>システムの言語を使う</translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &quot;%1&quot;: %.0f%%</source>
        <translation>&quot;%1&quot; の入力音量: %.0f%%</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>入力デバイス</translation>
    </message>
    <message>
        <source>Restart Level Meter</source>
        <translation>レベルメーターを再起動</translation>
    </message>
</context>
<context>
    <name>LineColorDialog</name>
    <message>
        <source>Line Properties - %1</source>
        <translation>線のプロパティ - %1</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>Pick Color…</source>
        <translation>色を選択…</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>線の幅:</translation>
    </message>
    <message>
        <source>Set the line width in pixels</source>
        <translation>線の幅をピクセルで設定します</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Pick Color for %1</source>
        <translation>%1 の色を選択</translation>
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
        <translation>2 つ目のオーディオトラックを追加</translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation>オーディオファイル (</translation>
    </message>
    <message>
        <source>This session already has a second audio track:

    %1

Adding %2 will replace it, along with its alignment. Only Undo can bring it back.

Replace the second track?</source>
        <translation>このセッションにはすでに 2 つ目のオーディオトラックがあります:

    %1

%2 を追加すると、その位置合わせとともに置き換えられます。元に戻すには「元に戻す」しかありません。

2 つ目のトラックを置き換えますか?</translation>
    </message>
    <message>
        <source>Alignment was canceled. The track was added and starts at the beginning of the timeline; align it again, or use Undo to remove it.</source>
        <translation>位置合わせはキャンセルされました。トラックは追加され、タイムラインの先頭から始まります。もう一度位置合わせするか、「元に戻す」で削除してください。</translation>
    </message>
    <message>
        <source>The track could not be aligned automatically: the two recordings do not appear to correlate. It was added at the start of the timeline. Use Undo to remove it.</source>
        <translation>トラックを自動で位置合わせできませんでした: 2 つの録音に相関が見られません。トラックはタイムラインの先頭に追加されました。「元に戻す」で削除できます。</translation>
    </message>
    <message>
        <source>Could not read the selected audio file:
%1</source>
        <translation>選択したオーディオファイルを読み込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>ほかのタブを閉じる</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Finder で表示</translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation>メモリ不足</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>オープンエラー</translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation>ファイルを開けませんでした: %1</translation>
    </message>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Tonaspect プロジェクト (*.tqproj)</translation>
    </message>
    <message>
        <source>Screenshot Profile (*.%1)</source>
        <translation>スクリーンショットプロファイル (*.%1)</translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation>オーディオまたはビデオファイルを開く</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>This is not a Tonaspect project (it has no project.xml):
%1</source>
        <translation>これは Tonaspect プロジェクトではありません (project.xml がありません):
%1</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>変更を保存しますか?</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
    <message>
        <source>Files from a session that ended unexpectedly were not reopened. Their unsaved recordings and edits were moved to this folder:</source>
        <translation>予期せず終了したセッションのファイルは再度開かれませんでした。未保存の録音と編集は次のフォルダーに移動されました:</translation>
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
        <translation>半透明のスライダー</translation>
    </message>
    <message>
        <source>Draw background lines</source>
        <translation>背景の線を描く</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>%1 について(&amp;A)</translation>
    </message>
    <message>
        <source>Image Export created the following file:</source>
        <translation>画像の書き出しで次のファイルを作成しました:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>画像の書き出し</translation>
    </message>
    <message>
        <source>The image could not be exported.</source>
        <translation>画像を書き出せませんでした。</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>ビデオの書き出し</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>出力フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>書き出しエラー</translation>
    </message>
    <message>
        <source>There was an error exporting the video:
%1</source>
        <translation>ビデオの書き出し中にエラーが発生しました:
%1</translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation>すべてのマーカーを隠す</translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation>すべてのマーカーを表示</translation>
    </message>
    <message>
        <source>The audio could not be converted.</source>
        <translation>オーディオを変換できませんでした。</translation>
    </message>
    <message>
        <source>Converting file format</source>
        <translation>ファイル形式を変換中</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback…</source>
        <translation>ピアノ再生用のサウンドフォントをダウンロード中…</translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, so piano playback is off.&lt;br/&gt;Check your internet connection and try again.</source>
        <translation>サウンドフォントをダウンロードできなかったため、ピアノ再生はオフです。&lt;br/&gt;インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>周波数:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>音:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度:</translation>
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
        <translation>プロファイルの選択</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>音スライダーの数</translation>
    </message>
    <message>
        <source>Input Volume</source>
        <translation>入力音量</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Min Frequency</source>
        <translation>最低周波数</translation>
    </message>
    <message>
        <source>Max Frequency</source>
        <translation>最高周波数</translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation>出力音量</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>再生速度</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>区切り線</translation>
    </message>
    <message>
        <source>Spacer</source>
        <translation>スペーサー</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Set the number of fixed note sliders visible on the screen</source>
        <translation>画面に表示する固定の音スライダーの数を設定します</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>再生速度</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>プロファイルを選択</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %.1d dB</source>
        <translation>表示するダイナミックレンジ (コントラスト): %.1d dB</translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %.1d dB</source>
        <translation>ダイナミックレンジの上限 (明るさ): %.1d dB</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %.0f%%</source>
        <translation>すべてのオーディオ再生のマスター音量: %.0f%%</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was applied.</source>
        <translation>プロファイル &quot;%1&quot; を適用しました。</translation>
    </message>
    <message>
        <source>Video rotation angle</source>
        <translation>ビデオの回転角度</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度:</translation>
    </message>
    <message>
        <source>Video placement</source>
        <translation>ビデオの配置</translation>
    </message>
    <message>
        <source>Preparing download…</source>
        <translation>ダウンロードの準備中…</translation>
    </message>
    <message>
        <source>The downloaded video could not be saved to the selected folder.

Please check that the folder exists and that there is enough free space, then try again.</source>
        <translation>ダウンロードしたビデオを選択したフォルダーに保存できませんでした。

フォルダーが存在し、十分な空き容量があることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Updating external component…</source>
        <translation>外部コンポーネントを更新中…</translation>
    </message>
    <message>
        <source>The component could not be downloaded, so web links cannot be opened.&lt;br/&gt;Check that &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; is reachable and try again.</source>
        <translation>コンポーネントをダウンロードできなかったため、Web リンクを開けません。&lt;br/&gt;&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; にアクセスできることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Installing a component required for downloading…</source>
        <translation>ダウンロードに必要なコンポーネントをインストール中…</translation>
    </message>
    <message>
        <source>Failed to create folder:
%1</source>
        <translation>フォルダーを作成できませんでした:
%1</translation>
    </message>
    <message>
        <source>Folder is not writable:
%1</source>
        <translation>フォルダーに書き込めません:
%1</translation>
    </message>
    <message>
        <source>The file already exists and cannot be removed:
%1</source>
        <translation>ファイルは既に存在し、削除できません:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>T&amp;races</source>
        <translation>トレース(&amp;R)</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>フィルター(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Markers</source>
        <translation>マーカー(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>音符(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>短時間ビュー</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>長時間ビュー</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>五線譜ビュー</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>スペクトルの強度目盛り</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>スペクトログラムの時間目盛り</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>タイムラインの時間目盛り</translation>
    </message>
    <message>
        <source>Secondary Time Scale</source>
        <translation>補助時間目盛り</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>周波数目盛り</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>母音図</translation>
    </message>
    <message>
        <source>File / Marker List</source>
        <translation>ファイル / マーカー一覧</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>振幅目盛り</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>短時間オーディオ / EGG</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>小型の短時間 EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG 履歴</translation>
    </message>
    <message>
        <source>Vibrato View</source>
        <translation>ビブラートビュー</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>カラー凡例</translation>
    </message>
    <message>
        <source>Spectrogram Markers</source>
        <translation>スペクトログラムのマーカー</translation>
    </message>
    <message>
        <source>Timeline Markers</source>
        <translation>タイムラインのマーカー</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>ビデオのフィルムストリップ</translation>
    </message>
    <message>
        <source>Video View</source>
        <translation>ビデオビュー</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>再生速度</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>特殊コピー</translation>
    </message>
</context>
<context>
    <name>MainWindowBase_macOS</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1 を隠す</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>ほかを隠す</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべてを表示</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 を終了</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions</name>
    <message>
        <source>Reset Zoom</source>
        <translation>ズームをリセット</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open Local File…</source>
        <translation>ローカルファイルを開く(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Web Link…</source>
        <translation>Web リンクを開く(&amp;W)…</translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation>プロジェクトを開く(&amp;P)…</translation>
    </message>
    <message>
        <source>Add Second Audio &amp;Track…</source>
        <translation>2 つ目のオーディオトラックを追加(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>すべて保存(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>オーディオを書き出す(&amp;U)…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>ビデオを書き出す(&amp;V)…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>画像を書き出す(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>ビューをビデオとして書き出す(&amp;E)…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>データを書き出す(&amp;D)…</translation>
    </message>
    <message>
        <source>Project &amp;Media…</source>
        <translation>プロジェクトのメディア(&amp;M)…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>選択範囲を削除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>選択範囲で切り抜き</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>すべて選択(&amp;L)</translation>
    </message>
    <message>
        <source>Select &amp;Visible Range</source>
        <translation>表示範囲を選択(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Set Selection…</source>
        <translation>選択範囲を設定(&amp;S)…</translation>
    </message>
    <message>
        <source>Reset Select&amp;ion</source>
        <translation>選択範囲をリセット(&amp;I)</translation>
    </message>
    <message>
        <source>Dr&amp;ag Selects</source>
        <translation>ドラッグで選択(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Normalize Volume…</source>
        <translation>音量を正規化(&amp;N)…</translation>
    </message>
    <message>
        <source>Replace &amp;with Silence</source>
        <translation>無音で置き換え(&amp;W)</translation>
    </message>
    <message>
        <source>Ins&amp;ert Silence…</source>
        <translation>無音を挿入(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Fade In</source>
        <translation>フェードイン(&amp;F)</translation>
    </message>
    <message>
        <source>Fade &amp;Out</source>
        <translation>フェードアウト(&amp;O)</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆再生</translation>
    </message>
    <message>
        <source>Com&amp;bine Mono to Stereo</source>
        <translation>モノラルをステレオに結合(&amp;B)</translation>
    </message>
    <message>
        <source>Split Stereo to Mono</source>
        <translation>ステレオをモノラルに分割</translation>
    </message>
    <message>
        <source>Convert For&amp;mat…</source>
        <translation>形式を変換(&amp;M)…</translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator…</source>
        <translation>サウンドジェネレーターを開く(&amp;G)…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>ズームイン(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>ズームアウト(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit Selection</source>
        <translation>選択範囲に合わせてズーム(&amp;Z)</translation>
    </message>
    <message>
        <source>Zoom Out Full&amp;y</source>
        <translation>全体をズームアウト(&amp;Y)</translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation>タイムライン(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>波形(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>ビデオ(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Piano</source>
        <translation>鍵盤(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;taff View</source>
        <translation>五線譜ビュー(&amp;T)</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>ステータスバー(&amp;B)</translation>
    </message>
    <message>
        <source>Vib&amp;rato</source>
        <translation>ビブラート(&amp;R)</translation>
    </message>
    <message>
        <source>Short-Term Audio / &amp;EGG</source>
        <translation>短時間オーディオ / EGG(&amp;E)</translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation>EGG 履歴(&amp;H)</translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation>ファイル / マーカー一覧(&amp;M)</translation>
    </message>
    <message>
        <source>Frequency Decay Graph</source>
        <translation>周波数減衰グラフ</translation>
    </message>
    <message>
        <source>Vowel &amp;Chart</source>
        <translation>母音図(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>統計(&amp;S)</translation>
    </message>
    <message>
        <source>Ruler / Filter List</source>
        <translation>ルーラー / フィルター一覧</translation>
    </message>
    <message>
        <source>Pr&amp;actice Panel</source>
        <translation>練習パネル(&amp;A)</translation>
    </message>
    <message>
        <source>Sound &amp;Generator</source>
        <translation>サウンドジェネレーター(&amp;G)</translation>
    </message>
    <message>
        <source>Fre&amp;quency Scale</source>
        <translation>周波数目盛り(&amp;Q)</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>スペクトルの強度目盛り</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>スペクトログラムの時間目盛り</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>タイムラインの時間目盛り</translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation>補助時間目盛り</translation>
    </message>
    <message>
        <source>Color Legen&amp;d</source>
        <translation>カラー凡例(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>フルスクリーン(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Set Peak Distances</source>
        <translation>ピーク間隔を設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cut Traces</source>
        <translation>トレースを切り取る(&amp;C)</translation>
    </message>
    <message>
        <source>Add &amp;New Frequency Filter</source>
        <translation>新しい周波数フィルターを追加(&amp;N)</translation>
    </message>
    <message>
        <source>De&amp;lete All Frequency Filters</source>
        <translation>すべての周波数フィルターを削除(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Enable All Filters</source>
        <translation>すべてのフィルターを有効にする(&amp;E)</translation>
    </message>
    <message>
        <source>D&amp;isable All Filters</source>
        <translation>すべてのフィルターを無効にする(&amp;I)</translation>
    </message>
    <message>
        <source>Enable Real Time Filter &amp;Preview</source>
        <translation>リアルタイムのフィルタープレビューを有効にする(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Apply Filters Permanently</source>
        <translation>フィルターを確定適用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Keep Only Filtered Frequencies (+)</source>
        <translation>フィルターした周波数のみ残す (+)(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Mute Filtered Frequencies (-)</source>
        <translation>フィルターした周波数をミュート (-)(&amp;M)</translation>
    </message>
    <message>
        <source>C&amp;reate Filters from Average Spectrum</source>
        <translation>平均スペクトルからフィルターを作成(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Use Rectangular Filters</source>
        <translation>矩形フィルターを使う(&amp;U)</translation>
    </message>
    <message>
        <source>Use &amp;Formant Filters</source>
        <translation>フォルマントフィルターを使う(&amp;F)</translation>
    </message>
    <message>
        <source>Show Filter Response &amp;Curve on Spectrum</source>
        <translation>スペクトルにフィルター応答曲線を表示(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;ync Rulers Across All Windows</source>
        <translation>すべてのウィンドウでルーラーを同期(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Delete All Rulers</source>
        <translation>すべてのルーラーを削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Show Ruler / Filter List</source>
        <translation>ルーラー / フィルター一覧を表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Add Marker</source>
        <translation>マーカーを追加(&amp;A)</translation>
    </message>
    <message>
        <source>Add and Edit Mar&amp;ker</source>
        <translation>マーカーを追加して編集(&amp;K)</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Up Marker</source>
        <translation>高評価マーカーを追加(&amp;U)</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Down Marker</source>
        <translation>低評価マーカーを追加(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Set Average Spectrum to Selection</source>
        <translation>平均スペクトルを選択範囲に設定(&amp;S)</translation>
    </message>
    <message>
        <source>Reset A&amp;verage Spectrum</source>
        <translation>平均スペクトルをリセット(&amp;V)</translation>
    </message>
    <message>
        <source>S&amp;ync Average Spectrum with Selection</source>
        <translation>平均スペクトルを選択範囲と同期(&amp;Y)</translation>
    </message>
    <message>
        <source>Jump to &amp;Previous Marker</source>
        <translation>前のマーカーへ移動(&amp;P)</translation>
    </message>
    <message>
        <source>Jump to &amp;Next Marker</source>
        <translation>次のマーカーへ移動(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Zoom to Current Marker</source>
        <translation>現在のマーカーにズーム(&amp;Z)</translation>
    </message>
    <message>
        <source>Show Au&amp;to Markers</source>
        <translation>自動マーカーを表示(&amp;T)</translation>
    </message>
    <message>
        <source>Show P&amp;oint Markers</source>
        <translation>ポイントマーカーを表示(&amp;O)</translation>
    </message>
    <message>
        <source>Show &amp;Range Markers</source>
        <translation>範囲マーカーを表示(&amp;R)</translation>
    </message>
    <message>
        <source>Show Markers on Spectro&amp;gram</source>
        <translation>スペクトログラムにマーカーを表示(&amp;G)</translation>
    </message>
    <message>
        <source>S&amp;how Markers on Timeline</source>
        <translation>タイムラインにマーカーを表示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Merge Selected Markers</source>
        <translation>選択したマーカーを結合(&amp;M)</translation>
    </message>
    <message>
        <source>D&amp;elete Marker</source>
        <translation>マーカーを削除(&amp;E)</translation>
    </message>
    <message>
        <source>Un&amp;check All Markers</source>
        <translation>すべてのマーカーのチェックを外す(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>フォルダー構造からマーカーを読み込む(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>マーカーを書き出す(&amp;X)</translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation>ファイル / マーカー一覧を表示(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Play Selected Notes</source>
        <translation>選択した音を再生(&amp;P)</translation>
    </message>
    <message>
        <source>St&amp;op Playing Notes</source>
        <translation>音の再生を停止(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Deselect All Notes</source>
        <translation>すべての音の選択を解除(&amp;D)</translation>
    </message>
    <message>
        <source>S&amp;how Note Sliders</source>
        <translation>音スライダーを表示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Select All Note Sliders</source>
        <translation>すべての音スライダーを選択(&amp;S)</translation>
    </message>
    <message>
        <source>P&amp;in Note Sliders to Screen</source>
        <translation>音スライダーを画面に固定(&amp;I)</translation>
    </message>
    <message>
        <source>Use Note &amp;Transcription Tool</source>
        <translation>採譜ツールを使う(&amp;T)</translation>
    </message>
    <message>
        <source>Insert &amp;Note Slider at Selection</source>
        <translation>選択範囲に音スライダーを挿入(&amp;N)</translation>
    </message>
    <message>
        <source>D&amp;elete Selected Note Sliders</source>
        <translation>選択した音スライダーを削除(&amp;E)</translation>
    </message>
    <message>
        <source>Space Note Sliders E&amp;venly Across Selection</source>
        <translation>音スライダーを選択範囲に均等配置(&amp;V)</translation>
    </message>
    <message>
        <source>So&amp;rt Note Sliders by Pitch</source>
        <translation>音スライダーを音高順に並べ替え(&amp;R)</translation>
    </message>
    <message>
        <source>Swap &amp;Undertone with Fundamental</source>
        <translation>下方倍音と基本音を入れ替え(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Load Note Slider Layout</source>
        <translation>音スライダーのレイアウトを読み込む(&amp;L)</translation>
    </message>
    <message>
        <source>S&amp;ave Note Slider Layout</source>
        <translation>音スライダーのレイアウトを保存(&amp;A)</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>MIDI から音スライダーを読み込む(&amp;M)</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>音スライダーを MIDI として書き出す(&amp;X)</translation>
    </message>
    <message>
        <source>Re&amp;wind to Start</source>
        <translation>先頭に戻る(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>再生(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>録音(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Forward to End</source>
        <translation>末尾へ進む(&amp;F)</translation>
    </message>
    <message>
        <source>Record &amp;Video</source>
        <translation>ビデオを録画(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Loop Playback</source>
        <translation>ループ再生(&amp;L)</translation>
    </message>
    <message>
        <source>Repla&amp;y Last Take</source>
        <translation>最後のテイクを再生(&amp;Y)</translation>
    </message>
    <message>
        <source>S&amp;ave Profile…</source>
        <translation>プロファイルを保存(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Manage Profiles…</source>
        <translation>プロファイルの管理(&amp;M)…</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>ツールバーのカスタマイズ(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>設定(&amp;S)…</translation>
    </message>
    <message>
        <source>Tile &amp;Stacked</source>
        <translation>上下に並べる(&amp;S)</translation>
    </message>
    <message>
        <source>Tile S&amp;ide by Side</source>
        <translation>左右に並べる(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Maximize Current Window</source>
        <translation>現在のウィンドウを最大化(&amp;M)</translation>
    </message>
    <message>
        <source>M&amp;ove Tab to Other Pane</source>
        <translation>タブをもう一方のペインへ移動(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Duplicate to Second Window</source>
        <translation>2 つ目のウィンドウに複製(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close All</source>
        <translation>すべて閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close A&amp;ll but Active</source>
        <translation>アクティブ以外をすべて閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>ヘルプトピック(&amp;H)</translation>
    </message>
    <message>
        <source>Show &amp;Quickstart Tutorial</source>
        <translation>クイックスタートチュートリアルを表示(&amp;Q)</translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation>ウィンドウレイアウトを選択(&amp;W)</translation>
    </message>
    <message>
        <source>Show &amp;Trackpad Gesture Help</source>
        <translation>トラックパッドのジェスチャーヘルプを表示(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Open Sample File…</source>
        <translation>サンプルファイルを開く(&amp;O)…</translation>
    </message>
    <message>
        <source>Send Support &amp;Request…</source>
        <translation>サポートリクエストを送信(&amp;R)…</translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation>テクニカルサポート Web サイト(&amp;S)</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>アップデートを確認(&amp;U)</translation>
    </message>
    <message>
        <source>Snap to Piano Notes</source>
        <translation>ピアノの音にスナップ</translation>
    </message>
    <message>
        <source>Snap to Spectral Peaks</source>
        <translation>スペクトルのピークにスナップ</translation>
    </message>
    <message>
        <source>Piano Sets Active Note Slider</source>
        <translation>鍵盤でアクティブな音スライダーを設定</translation>
    </message>
    <message>
        <source>Linear Frequency Scale</source>
        <translation>線形の周波数目盛り</translation>
    </message>
    <message>
        <source>Log Frequency Scale</source>
        <translation>対数の周波数目盛り</translation>
    </message>
    <message>
        <source>Vertical Spectrum</source>
        <translation>縦のスペクトル</translation>
    </message>
    <message>
        <source>Horizontal Spectrum</source>
        <translation>横のスペクトル</translation>
    </message>
    <message>
        <source>Vertical Spectrogram</source>
        <translation>縦のスペクトログラム</translation>
    </message>
    <message>
        <source>Horizontal Spectrogram</source>
        <translation>横のスペクトログラム</translation>
    </message>
    <message>
        <source>Show Note Name</source>
        <translation>音名を表示</translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation>周波数を表示</translation>
    </message>
    <message>
        <source>Use Sharp Accidental</source>
        <translation>シャープを使う</translation>
    </message>
    <message>
        <source>Draw Transparent</source>
        <translation>半透明で描く</translation>
    </message>
    <message>
        <source>Draw Background Lines</source>
        <translation>背景の線を描く</translation>
    </message>
    <message>
        <source>Toggle Short-Term View</source>
        <translation>短時間ビューの切り替え</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation>単色の領域</translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation>色付きの領域</translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation>積み重ねた色</translation>
    </message>
    <message>
        <source>Toggle Cursor and Slider Snapping</source>
        <translation>カーソルとスライダーのスナップの切り替え</translation>
    </message>
    <message>
        <source>Toggle Long-Term View</source>
        <translation>長時間ビューの切り替え</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Zoom In Current View</source>
        <translation>現在のビューをズームイン</translation>
    </message>
    <message>
        <source>Zoom Out Current View</source>
        <translation>現在のビューをズームアウト</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>オーディオの設定</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>デバイスの設定</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>解析の設定</translation>
    </message>
    <message>
        <source>Analyzer View Settings</source>
        <translation>解析ビューの設定</translation>
    </message>
    <message>
        <source>Colormap Settings</source>
        <translation>カラーマップの設定</translation>
    </message>
    <message>
        <source>Scale Settings</source>
        <translation>目盛りの設定</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>スライダーの設定</translation>
    </message>
    <message>
        <source>Reinsert Silence</source>
        <translation>無音を再挿入</translation>
    </message>
    <message>
        <source>Center on Reticule</source>
        <translation>照準の中央に合わせる</translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation>言語の切り替え</translation>
    </message>
    <message>
        <source>Export Data Keyboard Shortcut</source>
        <translation>データ書き出しのキーボードショートカット</translation>
    </message>
    <message>
        <source>Insert Range Marker</source>
        <translation>範囲マーカーを挿入</translation>
    </message>
    <message>
        <source>Marker Search</source>
        <translation>マーカーの検索</translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation>現在のマーカーを編集</translation>
    </message>
    <message>
        <source>Edit Marker File Description</source>
        <translation>マーカーファイルの説明を編集</translation>
    </message>
    <message>
        <source>Zoom to Previous Marker</source>
        <translation>前のマーカーにズーム</translation>
    </message>
    <message>
        <source>Zoom to Next Marker</source>
        <translation>次のマーカーにズーム</translation>
    </message>
    <message>
        <source>Rewind Page</source>
        <translation>1 ページ戻る</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>巻き戻し</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>早送り</translation>
    </message>
    <message>
        <source>Forward Page</source>
        <translation>1 ページ進む</translation>
    </message>
    <message>
        <source>Go to Start of File</source>
        <translation>ファイルの先頭へ移動</translation>
    </message>
    <message>
        <source>Go to End of File</source>
        <translation>ファイルの末尾へ移動</translation>
    </message>
    <message>
        <source>Volume Increase Input</source>
        <translation>入力音量を上げる</translation>
    </message>
    <message>
        <source>Volume Decrease Input</source>
        <translation>入力音量を下げる</translation>
    </message>
    <message>
        <source>Volume Increase Output</source>
        <translation>出力音量を上げる</translation>
    </message>
    <message>
        <source>Volume Decrease Output</source>
        <translation>出力音量を下げる</translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation>スペクトルの正規化の切り替え</translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation>解析表示をオフ</translation>
    </message>
    <message>
        <source>Show Only Spectrogram</source>
        <translation>スペクトログラムのみ表示</translation>
    </message>
    <message>
        <source>Show Only Spectrum</source>
        <translation>スペクトルのみ表示</translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation>スペクトログラムとスペクトルを表示</translation>
    </message>
    <message>
        <source>Play Sound Generator</source>
        <translation>サウンドジェネレーターを再生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Record Sound Generator</source>
        <translation>サウンドジェネレーターを録音</translation>
    </message>
    <message>
        <source>Add Resonance Path Nodes</source>
        <translation>共鳴パスのノードを追加</translation>
    </message>
    <message>
        <source>Delete Resonance Path Node</source>
        <translation>共鳴パスのノードを削除</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>ウィンドウレイアウトをリセット</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>次のウィンドウ</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>前のウィンドウ</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>短時間スペクトル</translation>
    </message>
    <message>
        <source>Smoothed Short-Term Spectrum</source>
        <translation>平滑化した短時間スペクトル</translation>
    </message>
    <message>
        <source>Long-Term Average Spectra</source>
        <translation>長時間平均スペクトル</translation>
    </message>
    <message>
        <source>Smoothed Average Spectra</source>
        <translation>平滑化した平均スペクトル</translation>
    </message>
    <message>
        <source>Fundamental Pitch</source>
        <translation>基本ピッチ</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>フィルター前のスペクトル</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>ジェネレーターの共鳴</translation>
    </message>
    <message>
        <source>Insert New Ruler Here</source>
        <translation>ここに新しいルーラーを挿入</translation>
    </message>
    <message>
        <source>Insert Frequency Filter</source>
        <translation>周波数フィルターを挿入</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>スペクトルを正規化</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>倍音の番号</translation>
    </message>
    <message>
        <source>Show Text Display</source>
        <translation>テキスト表示を表示</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>スペクトログラムの下</translation>
    </message>
    <message>
        <source>Hide Short-Term View</source>
        <translation>短時間ビューを隠す</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>スペクトログラム</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>平均ピッチ</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>スペクトルのピーク</translation>
    </message>
    <message>
        <source>Hide Long-Term View</source>
        <translation>長時間ビューを隠す</translation>
    </message>
    <message>
        <source>Repeat All Octaves</source>
        <translation>すべてのオクターブで繰り返す</translation>
    </message>
    <message>
        <source>Show Staff Lines and Clef</source>
        <translation>譜線と音部記号を表示</translation>
    </message>
    <message>
        <source>Track Current Note</source>
        <translation>現在の音を追跡</translation>
    </message>
    <message>
        <source>Edit Fundamental Ranges</source>
        <translation>基本周波数の範囲を編集</translation>
    </message>
    <message>
        <source>Hide Staff View</source>
        <translation>五線譜ビューを隠す</translation>
    </message>
    <message>
        <source>Hide Piano</source>
        <translation>鍵盤を隠す</translation>
    </message>
    <message>
        <source>Use Vertical Scale Labels</source>
        <translation>目盛りラベルを縦書きにする</translation>
    </message>
    <message>
        <source>Hide Intensity Scale</source>
        <translation>強度目盛りを隠す</translation>
    </message>
    <message>
        <source>Hide Spectrogram Time Scale</source>
        <translation>スペクトログラムの時間目盛りを隠す</translation>
    </message>
    <message>
        <source>Hide Timeline Time Scale</source>
        <translation>タイムラインの時間目盛りを隠す</translation>
    </message>
    <message>
        <source>Hide Secondary Time Scale</source>
        <translation>補助時間目盛りを隠す</translation>
    </message>
    <message>
        <source>Set Frequency</source>
        <translation>周波数を設定</translation>
    </message>
    <message>
        <source>&amp;Select Time Range of This Slider</source>
        <translation>このスライダーの時間範囲を選択(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete This Note Slider</source>
        <translation>この音スライダーを削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Lock Label Format</source>
        <translation>ラベル形式を固定(&amp;L)</translation>
    </message>
    <message>
        <source>Delete This Ruler</source>
        <translation>このルーラーを削除</translation>
    </message>
    <message>
        <source>Hide Frequency Scale</source>
        <translation>周波数目盛りを隠す</translation>
    </message>
    <message>
        <source>Show Generator Resonances</source>
        <translation>ジェネレーターの共鳴を表示</translation>
    </message>
    <message>
        <source>Reset Resonances to Default</source>
        <translation>共鳴を既定値に戻す</translation>
    </message>
    <message>
        <source>Delete All Resonance Path Nodes</source>
        <translation>共鳴パスのノードをすべて削除</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>倍音マトリクスを表示</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>倍音の母音を表示</translation>
    </message>
    <message>
        <source>Logarithmic Scale</source>
        <translation>対数目盛り</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <source>Edit Vowel Positions</source>
        <translation>母音の位置を編集</translation>
    </message>
    <message>
        <source>Open Vowel Chart Options…</source>
        <translation>母音図のオプションを開く…</translation>
    </message>
    <message>
        <source>Hide Vowel Chart</source>
        <translation>母音図を隠す</translation>
    </message>
    <message>
        <source>Check All Markers</source>
        <translation>すべてのマーカーをチェック</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>含まれているフォルダーを開く</translation>
    </message>
    <message>
        <source>Delete This Marker</source>
        <translation>このマーカーを削除</translation>
    </message>
    <message>
        <source>Remove Entries for Missing Files</source>
        <translation>見つからないファイルの項目を削除</translation>
    </message>
    <message>
        <source>Hide File / Marker List</source>
        <translation>ファイル / マーカー一覧を隠す</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>対称レイアウト + 線形振幅</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>対称レイアウト + デシベル振幅</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>スカイラインレイアウト + 線形振幅</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>スカイラインレイアウト + デシベル振幅</translation>
    </message>
    <message>
        <source>Reset Amplitude Zoom</source>
        <translation>振幅のズームをリセット</translation>
    </message>
    <message>
        <source>Hide Amplitude Scale</source>
        <translation>振幅目盛りを隠す</translation>
    </message>
    <message>
        <source>Show Stereo Channels as Separate Tracks</source>
        <translation>ステレオチャンネルを別々のトラックとして表示</translation>
    </message>
    <message>
        <source>This Channel Is Audio</source>
        <translation>このチャンネルはオーディオ</translation>
    </message>
    <message>
        <source>This Channel Is EGG</source>
        <translation>このチャンネルは EGG</translation>
    </message>
    <message>
        <source>Hide This Track</source>
        <translation>このトラックを隠す</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>トラックのオフセットを調整</translation>
    </message>
    <message>
        <source>Show All Hidden Tracks</source>
        <translation>隠したトラックをすべて表示</translation>
    </message>
    <message>
        <source>Remove Added Audio Track</source>
        <translation>追加したオーディオトラックを削除</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>ビデオのフィルムストリップ</translation>
    </message>
    <message>
        <source>Hide Waveform</source>
        <translation>波形を隠す</translation>
    </message>
    <message>
        <source>Timeline Amplitude Scale</source>
        <translation>タイムラインの振幅目盛り</translation>
    </message>
    <message>
        <source>Hide Timeline</source>
        <translation>タイムラインを隠す</translation>
    </message>
    <message>
        <source>Show Audio</source>
        <translation>オーディオを表示</translation>
    </message>
    <message>
        <source>Show Audio Derivative</source>
        <translation>オーディオの微分を表示</translation>
    </message>
    <message>
        <source>Show EGG</source>
        <translation>EGG を表示</translation>
    </message>
    <message>
        <source>Show EGG Derivative</source>
        <translation>EGG の微分を表示</translation>
    </message>
    <message>
        <source>Show EGG Tangent at dEGG Max</source>
        <translation>dEGG 最大での EGG の接線を表示</translation>
    </message>
    <message>
        <source>CQ Method: Use dEGG Peaks</source>
        <translation>CQ の方法: dEGG のピークを使う</translation>
    </message>
    <message>
        <source>Show Mini Short-Term EGG</source>
        <translation>小型の短時間 EGG を表示</translation>
    </message>
    <message>
        <source>Hide Short-Term Audio / EGG</source>
        <translation>短時間オーディオ / EGG を隠す</translation>
    </message>
    <message>
        <source>Restart Morph Animation</source>
        <translation>モーフアニメーションを再開</translation>
    </message>
    <message>
        <source>Hide Mini Short-Term EGG</source>
        <translation>小型の短時間 EGG を隠す</translation>
    </message>
    <message>
        <source>Show EGG Wavegram</source>
        <translation>EGG ウェーブグラムを表示</translation>
    </message>
    <message>
        <source>Show dEGG Wavegram</source>
        <translation>dEGG ウェーブグラムを表示</translation>
    </message>
    <message>
        <source>Show Contact Quotient</source>
        <translation>接触率を表示</translation>
    </message>
    <message>
        <source>Show Closing / dEGG Max</source>
        <translation>閉鎖 / dEGG 最大を表示</translation>
    </message>
    <message>
        <source>Show Opening / dEGG Min</source>
        <translation>開放 / dEGG 最小を表示</translation>
    </message>
    <message>
        <source>Hide EGG History</source>
        <translation>EGG 履歴を隠す</translation>
    </message>
    <message>
        <source>Show Rate</source>
        <translation>速さを表示</translation>
    </message>
    <message>
        <source>Show Extent</source>
        <translation>幅を表示</translation>
    </message>
    <message>
        <source>Show Individual Cycles</source>
        <translation>個々の周期を表示</translation>
    </message>
    <message>
        <source>Hide Vibrato View</source>
        <translation>ビブラートビューを隠す</translation>
    </message>
    <message>
        <source>Hide Color Legend</source>
        <translation>カラー凡例を隠す</translation>
    </message>
    <message>
        <source>Hide Spectrogram Markers</source>
        <translation>スペクトログラムのマーカーを隠す</translation>
    </message>
    <message>
        <source>Hide Timeline Markers</source>
        <translation>タイムラインのマーカーを隠す</translation>
    </message>
    <message>
        <source>Hide Video Filmstrip</source>
        <translation>ビデオのフィルムストリップを隠す</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>ライブプレビュー</translation>
    </message>
    <message>
        <source>Maximize Video</source>
        <translation>ビデオを最大化</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>向きをリセット</translation>
    </message>
    <message>
        <source>Fit Frame to Video</source>
        <translation>フレームをビデオに合わせる</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>1 コマ戻る</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>1 コマ進む</translation>
    </message>
    <message>
        <source>Skip Backward 10 Seconds</source>
        <translation>10 秒戻る</translation>
    </message>
    <message>
        <source>Skip Forward 10 Seconds</source>
        <translation>10 秒進む</translation>
    </message>
    <message>
        <source>Video Filmstrips</source>
        <translation>ビデオのフィルムストリップ</translation>
    </message>
    <message>
        <source>Hide Video View</source>
        <translation>ビデオビューを隠す</translation>
    </message>
    <message>
        <source>Copy Rulers</source>
        <translation>ルーラーをコピー</translation>
    </message>
    <message>
        <source>Copy Filters</source>
        <translation>フィルターをコピー</translation>
    </message>
    <message>
        <source>Copy Sliders</source>
        <translation>スライダーをコピー</translation>
    </message>
    <message>
        <source>Copy All Frequency Items</source>
        <translation>すべての周波数項目をコピー</translation>
    </message>
    <message>
        <source>Copy Markers</source>
        <translation>マーカーをコピー</translation>
    </message>
    <message>
        <source>Copy All Overlay Items</source>
        <translation>すべてのオーバーレイ項目をコピー</translation>
    </message>
    <message>
        <source>Copy Audio Only</source>
        <translation>オーディオのみコピー</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions_macOS</name>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>すべて保存(&amp;L)</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>オーディオを書き出す(&amp;U)…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>ビデオを書き出す(&amp;V)…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>画像を書き出す(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>ビューをビデオとして書き出す(&amp;E)…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>データを書き出す(&amp;D)…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>選択範囲を削除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>選択範囲で切り抜き</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>すべて選択(&amp;L)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>ズームイン(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>ズームアウト(&amp;O)</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>ステータスバー(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>フルスクリーン(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>フォルダー構造からマーカーを読み込む(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>マーカーを書き出す(&amp;X)</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>MIDI から音スライダーを読み込む(&amp;M)</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>音スライダーを MIDI として書き出す(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>再生(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>ツールバーのカスタマイズ(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>設定(&amp;S)…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>アップデートを確認(&amp;U)</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Finder で表示</translation>
    </message>
</context>
<context>
    <name>MainWindow_StatusTips</name>
    <message>
        <source>Create a new recording.</source>
        <translation>新しい録音を作成します。</translation>
    </message>
    <message>
        <source>Open an existing audio file.</source>
        <translation>既存のオーディオファイルを開きます。</translation>
    </message>
    <message>
        <source>Open a media file from a web link.</source>
        <translation>Web リンクからメディアファイルを開きます。</translation>
    </message>
    <message>
        <source>Open a saved project.</source>
        <translation>保存したプロジェクトを開きます。</translation>
    </message>
    <message>
        <source>Load a second recording of the same take and align it to this one. Replaces the second track if there already is one.</source>
        <translation>同じテイクの 2 つ目の録音を読み込み、この録音に位置を合わせます。2 つ目のトラックがすでにある場合は置き換えます。</translation>
    </message>
    <message>
        <source>Save the current recording.</source>
        <translation>現在の録音を保存します。</translation>
    </message>
    <message>
        <source>Save the current recording with a new name.</source>
        <translation>現在の録音を新しい名前で保存します。</translation>
    </message>
    <message>
        <source>Save all modified recordings.</source>
        <translation>変更したすべての録音を保存します。</translation>
    </message>
    <message>
        <source>Close the current file.</source>
        <translation>現在のファイルを閉じます。</translation>
    </message>
    <message>
        <source>Export the audio of the recording or the selection to a file.</source>
        <translation>録音または選択範囲のオーディオをファイルに書き出します。</translation>
    </message>
    <message>
        <source>Export the video with the edited audio to a file.</source>
        <translation>編集したオーディオ付きのビデオをファイルに書き出します。</translation>
    </message>
    <message>
        <source>Save the current view as an image file.</source>
        <translation>現在のビューを画像ファイルとして保存します。</translation>
    </message>
    <message>
        <source>Export the view as a video file.</source>
        <translation>ビューをビデオファイルとして書き出します。</translation>
    </message>
    <message>
        <source>Export selected analysis data to a spreadsheet.</source>
        <translation>選択した解析データをスプレッドシートに書き出します。</translation>
    </message>
    <message>
        <source>Show the media files this session uses and where they are stored.</source>
        <translation>このセッションが使うメディアファイルとその保存場所を表示します。</translation>
    </message>
    <message>
        <source>Exit the application (prompts to save unsaved files).</source>
        <translation>アプリケーションを終了します (未保存のファイルは保存を確認します)。</translation>
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation>最後の操作を元に戻します。</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>元に戻した操作をやり直します。</translation>
    </message>
    <message>
        <source>Cut the selection and copy it to the clipboard.</source>
        <translation>選択範囲を切り取ってクリップボードにコピーします。</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard.</source>
        <translation>選択範囲をクリップボードにコピーします。</translation>
    </message>
    <message>
        <source>Insert clipboard contents at the current position.</source>
        <translation>クリップボードの内容を現在の位置に挿入します。</translation>
    </message>
    <message>
        <source>Delete the current selection.</source>
        <translation>現在の選択範囲を削除します。</translation>
    </message>
    <message>
        <source>Delete all content from the recording.</source>
        <translation>録音の内容をすべて削除します。</translation>
    </message>
    <message>
        <source>Keep only the selected portion of the recording.</source>
        <translation>録音の選択した部分のみを残します。</translation>
    </message>
    <message>
        <source>Select the entire recording.</source>
        <translation>録音全体を選択します。</translation>
    </message>
    <message>
        <source>Select the time range currently visible on screen.</source>
        <translation>画面に現在表示されている時間範囲を選択します。</translation>
    </message>
    <message>
        <source>Specify exact start and end times for the selection.</source>
        <translation>選択範囲の正確な開始時刻と終了時刻を指定します。</translation>
    </message>
    <message>
        <source>Clear the current selection.</source>
        <translation>現在の選択を解除します。</translation>
    </message>
    <message>
        <source>When checked, dragging sets the selection instead of moving the cursor.</source>
        <translation>オンにすると、ドラッグでカーソルを移動せずに選択範囲を設定します。</translation>
    </message>
    <message>
        <source>Adjust volume levels to optimize the dynamic range.</source>
        <translation>ダイナミックレンジが最適になるよう音量レベルを調整します。</translation>
    </message>
    <message>
        <source>Replace the selected audio with silence.</source>
        <translation>選択したオーディオを無音で置き換えます。</translation>
    </message>
    <message>
        <source>Insert a period of silence at the cursor position.</source>
        <translation>カーソル位置に無音の区間を挿入します。</translation>
    </message>
    <message>
        <source>Gradually increase volume across the selection.</source>
        <translation>選択範囲にわたって音量を徐々に上げます。</translation>
    </message>
    <message>
        <source>Gradually decrease volume across the selection.</source>
        <translation>選択範囲にわたって音量を徐々に下げます。</translation>
    </message>
    <message>
        <source>Reverse the selected audio content so that it plays backwards.</source>
        <translation>選択したオーディオを逆向きに再生されるよう反転します。</translation>
    </message>
    <message>
        <source>Combine two mono files into a stereo file.</source>
        <translation>2 つのモノラルファイルを 1 つのステレオファイルに結合します。</translation>
    </message>
    <message>
        <source>Create separate files for left and right channels.</source>
        <translation>左右のチャンネルを別々のファイルにします。</translation>
    </message>
    <message>
        <source>Convert the audio to a different sampling rate, bit depth or channel count, as a new document.</source>
        <translation>オーディオを別のサンプリングレート、ビット深度、チャンネル数に変換して新しいドキュメントにします。</translation>
    </message>
    <message>
        <source>Open the Sound Generator.</source>
        <translation>サウンドジェネレーターを開きます。</translation>
    </message>
    <message>
        <source>Increase magnification centered on the cursor position.</source>
        <translation>カーソル位置を中心に拡大します。</translation>
    </message>
    <message>
        <source>Decrease magnification centered on the cursor position.</source>
        <translation>カーソル位置を中心に縮小します。</translation>
    </message>
    <message>
        <source>Adjust view to show the entire selection.</source>
        <translation>選択範囲全体が見えるようにビューを調整します。</translation>
    </message>
    <message>
        <source>Zoom out to show the entire recording.</source>
        <translation>録音全体が見えるようにズームアウトします。</translation>
    </message>
    <message>
        <source>Show or hide the Timeline.</source>
        <translation>タイムラインを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Waveform.</source>
        <translation>波形を表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Video view.</source>
        <translation>ビデオビューを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Piano.</source>
        <translation>鍵盤を表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Staff View.</source>
        <translation>五線譜ビューを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Status Bar.</source>
        <translation>ステータスバーを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Vibrato view.</source>
        <translation>ビブラートビューを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term Audio / EGG view.</source>
        <translation>短時間オーディオ / EGG ビューを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the EGG History.</source>
        <translation>EGG 履歴を表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the File / Marker List.</source>
        <translation>ファイル / マーカー一覧を表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Decay Graph.</source>
        <translation>周波数減衰グラフを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart.</source>
        <translation>母音図を表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Statistics panel.</source>
        <translation>統計パネルを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Ruler / Filter List.</source>
        <translation>ルーラー / フィルター一覧を表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Practice Panel.</source>
        <translation>練習パネルを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Sound Generator.</source>
        <translation>サウンドジェネレーターを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Scale.</source>
        <translation>周波数目盛りを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Spectrum Intensity Scale.</source>
        <translation>スペクトルの強度目盛りを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Spectrogram Time Scale.</source>
        <translation>スペクトログラムの時間目盛りを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Timeline Time Scale.</source>
        <translation>タイムラインの時間目盛りを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the time scales of the Waveform, the EGG History and the Vibrato view.</source>
        <translation>波形、EGG 履歴、ビブラートビューの時間目盛りを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the Color Legend of the Spectrogram.</source>
        <translation>スペクトログラムのカラー凡例を表示または非表示にします。</translation>
    </message>
    <message>
        <source>Switch full screen on or off.</source>
        <translation>フルスクリーンのオン/オフを切り替えます。</translation>
    </message>
    <message>
        <source>Set the distances between the peaks of the traces.</source>
        <translation>トレースのピーク間の間隔を設定します。</translation>
    </message>
    <message>
        <source>Cut the traces at the current selection.</source>
        <translation>現在の選択範囲でトレースを切り取ります。</translation>
    </message>
    <message>
        <source>Add a new frequency filter.</source>
        <translation>新しい周波数フィルターを追加します。</translation>
    </message>
    <message>
        <source>Remove all frequency filters.</source>
        <translation>すべての周波数フィルターを削除します。</translation>
    </message>
    <message>
        <source>Enable all frequency filters.</source>
        <translation>すべての周波数フィルターを有効にします。</translation>
    </message>
    <message>
        <source>Disable all frequency filters.</source>
        <translation>すべての周波数フィルターを無効にします。</translation>
    </message>
    <message>
        <source>Preview the effect of the filters in real time during playback.</source>
        <translation>再生中にフィルターの効果をリアルタイムでプレビューします。</translation>
    </message>
    <message>
        <source>Apply the filters permanently to the audio.</source>
        <translation>フィルターをオーディオに確定適用します。</translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else.</source>
        <translation>フィルター範囲の周波数のみ残し、それ以外をミュートします。</translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else.</source>
        <translation>フィルター範囲の周波数をミュートし、それ以外を残します。</translation>
    </message>
    <message>
        <source>Create frequency filters from the average spectrum.</source>
        <translation>平均スペクトルから周波数フィルターを作成します。</translation>
    </message>
    <message>
        <source>Use sharp-edged, rectangular filter shapes.</source>
        <translation>端の鋭い矩形のフィルター形状を使います。</translation>
    </message>
    <message>
        <source>Use smooth-edged, formant-like filter shapes.</source>
        <translation>端の滑らかなフォルマント状のフィルター形状を使います。</translation>
    </message>
    <message>
        <source>Show the frequency response of the current filters on the Spectrum.</source>
        <translation>現在のフィルターの周波数応答をスペクトルに表示します。</translation>
    </message>
    <message>
        <source>Synchronize the ruler positions across all windows.</source>
        <translation>すべてのウィンドウでルーラーの位置を同期します。</translation>
    </message>
    <message>
        <source>Remove all rulers.</source>
        <translation>すべてのルーラーを削除します。</translation>
    </message>
    <message>
        <source>Add a marker at the current position.</source>
        <translation>現在の位置にマーカーを追加します。</translation>
    </message>
    <message>
        <source>Add a marker and open it for editing.</source>
        <translation>マーカーを追加して編集用に開きます。</translation>
    </message>
    <message>
        <source>Add a thumbs-up marker.</source>
        <translation>高評価マーカーを追加します。</translation>
    </message>
    <message>
        <source>Add a thumbs-down marker.</source>
        <translation>低評価マーカーを追加します。</translation>
    </message>
    <message>
        <source>Use the current selection as the reference for the average spectrum.</source>
        <translation>現在の選択範囲を平均スペクトルの基準にします。</translation>
    </message>
    <message>
        <source>Reset the reference of the average spectrum.</source>
        <translation>平均スペクトルの基準をリセットします。</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>平均スペクトルを現在の選択範囲と同期させます。</translation>
    </message>
    <message>
        <source>Move to the previous marker.</source>
        <translation>前のマーカーへ移動します。</translation>
    </message>
    <message>
        <source>Move to the next marker.</source>
        <translation>次のマーカーへ移動します。</translation>
    </message>
    <message>
        <source>Zoom to the current marker.</source>
        <translation>現在のマーカーにズームします。</translation>
    </message>
    <message>
        <source>Show or hide the auto markers created for each recorded segment.</source>
        <translation>録音した区間ごとに作成される自動マーカーを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the point markers.</source>
        <translation>ポイントマーカーを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the range markers.</source>
        <translation>範囲マーカーを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show the markers of all types.</source>
        <translation>すべての種類のマーカーを表示します。</translation>
    </message>
    <message>
        <source>Show the markers on the Spectrogram.</source>
        <translation>スペクトログラムにマーカーを表示します。</translation>
    </message>
    <message>
        <source>Show the markers on the Timeline.</source>
        <translation>タイムラインにマーカーを表示します。</translation>
    </message>
    <message>
        <source>Combine the selected markers into one.</source>
        <translation>選択したマーカーを 1 つに結合します。</translation>
    </message>
    <message>
        <source>Delete the selected markers.</source>
        <translation>選択したマーカーを削除します。</translation>
    </message>
    <message>
        <source>Uncheck all markers and remove their overlays from the Spectrum.</source>
        <translation>すべてのマーカーのチェックを外し、スペクトルからそのオーバーレイを削除します。</translation>
    </message>
    <message>
        <source>Import the media files of a folder and its subfolders.</source>
        <translation>フォルダーとそのサブフォルダーのメディアファイルを読み込みます。</translation>
    </message>
    <message>
        <source>Save the markers to a text file.</source>
        <translation>マーカーをテキストファイルに保存します。</translation>
    </message>
    <message>
        <source>Play all selected note sliders and piano keys.</source>
        <translation>選択したすべての音スライダーと鍵盤の鍵を再生します。</translation>
    </message>
    <message>
        <source>Stop playing the selected notes.</source>
        <translation>選択した音の再生を停止します。</translation>
    </message>
    <message>
        <source>Deselect all notes on the Piano and all note sliders.</source>
        <translation>鍵盤のすべての音とすべての音スライダーの選択を解除します。</translation>
    </message>
    <message>
        <source>Show or hide the note sliders.</source>
        <translation>音スライダーを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Select all note sliders.</source>
        <translation>すべての音スライダーを選択します。</translation>
    </message>
    <message>
        <source>Pin the note sliders to the screen instead of placing them on the Timeline.</source>
        <translation>音スライダーをタイムライン上に置かず、画面に固定します。</translation>
    </message>
    <message>
        <source>Enable the Note Transcription tool.</source>
        <translation>採譜ツールを有効にします。</translation>
    </message>
    <message>
        <source>Create a note slider at the cursor position or across the selection.</source>
        <translation>カーソル位置または選択範囲全体に音スライダーを作成します。</translation>
    </message>
    <message>
        <source>Delete the selected note sliders.</source>
        <translation>選択した音スライダーを削除します。</translation>
    </message>
    <message>
        <source>Give the selected note sliders the same width across the selection.</source>
        <translation>選択した音スライダーに選択範囲全体で同じ幅を与えます。</translation>
    </message>
    <message>
        <source>Sort the selected note sliders by pitch.</source>
        <translation>選択した音スライダーを音高順に並べ替えます。</translation>
    </message>
    <message>
        <source>Make the lowest undertone the new fundamental.</source>
        <translation>最も低い下方倍音を新しい基本音にします。</translation>
    </message>
    <message>
        <source>Load a saved note slider layout.</source>
        <translation>保存した音スライダーのレイアウトを読み込みます。</translation>
    </message>
    <message>
        <source>Save the current note slider layout.</source>
        <translation>現在の音スライダーのレイアウトを保存します。</translation>
    </message>
    <message>
        <source>Import the notes of a MIDI file as a note slider layout.</source>
        <translation>MIDI ファイルの音符を音スライダーのレイアウトとして読み込みます。</translation>
    </message>
    <message>
        <source>Export the note slider layout as MIDI notes.</source>
        <translation>音スライダーのレイアウトを MIDI の音符として書き出します。</translation>
    </message>
    <message>
        <source>Jump to the beginning of the selection or the recording.</source>
        <translation>選択範囲または録音の先頭へ移動します。</translation>
    </message>
    <message>
        <source>Start playback of the current recording.</source>
        <translation>現在の録音の再生を開始します。</translation>
    </message>
    <message>
        <source>Stop recording and playback.</source>
        <translation>録音と再生を停止します。</translation>
    </message>
    <message>
        <source>Start recording and analyzing.</source>
        <translation>録音と解析を開始します。</translation>
    </message>
    <message>
        <source>Jump to the end of the selection or the recording.</source>
        <translation>選択範囲または録音の末尾へ移動します。</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>オーディオと一緒にカメラからビデオを録画します。</translation>
    </message>
    <message>
        <source>Repeat the playback of the selection continuously.</source>
        <translation>選択範囲を繰り返し再生します。</translation>
    </message>
    <message>
        <source>Replay the last recorded segment.</source>
        <translation>最後に録音した区間を再生します。</translation>
    </message>
    <message>
        <source>Save the current settings as a named profile.</source>
        <translation>現在の設定を名前付きのプロファイルとして保存します。</translation>
    </message>
    <message>
        <source>Organize and edit the saved profiles.</source>
        <translation>保存したプロファイルを整理・編集します。</translation>
    </message>
    <message>
        <source>Choose which buttons appear on the toolbars.</source>
        <translation>ツールバーに表示するボタンを選びます。</translation>
    </message>
    <message>
        <source>Open the Settings.</source>
        <translation>設定を開きます。</translation>
    </message>
    <message>
        <source>Arrange windows in horizontal rows.</source>
        <translation>ウィンドウを横の行に並べます。</translation>
    </message>
    <message>
        <source>Arrange windows in vertical columns.</source>
        <translation>ウィンドウを縦の列に並べます。</translation>
    </message>
    <message>
        <source>Maximize the active window.</source>
        <translation>アクティブなウィンドウを最大化します。</translation>
    </message>
    <message>
        <source>Move the current tab to the other window pane.</source>
        <translation>現在のタブをもう一方のウィンドウペインへ移動します。</translation>
    </message>
    <message>
        <source>Open the selection in a new window for comparison.</source>
        <translation>比較のため選択範囲を新しいウィンドウで開きます。</translation>
    </message>
    <message>
        <source>Close all open files.</source>
        <translation>開いているすべてのファイルを閉じます。</translation>
    </message>
    <message>
        <source>Close all files except the current one.</source>
        <translation>現在のファイル以外をすべて閉じます。</translation>
    </message>
    <message>
        <source>Open the help topics.</source>
        <translation>ヘルプトピックを開きます。</translation>
    </message>
    <message>
        <source>Show the Quick Start guide.</source>
        <translation>クイックスタートガイドを表示します。</translation>
    </message>
    <message>
        <source>Choose between interface layouts.</source>
        <translation>インターフェースのレイアウトを選びます。</translation>
    </message>
    <message>
        <source>Show an on-screen guide while pinching or swiping on the trackpad.</source>
        <translation>トラックパッドでピンチやスワイプをしている間、画面上にガイドを表示します。</translation>
    </message>
    <message>
        <source>Edit the user interface translation.</source>
        <translation>ユーザーインターフェースの翻訳を編集します。</translation>
    </message>
    <message>
        <source>Reload the current language translation.</source>
        <translation>現在の言語の翻訳を再読み込みします。</translation>
    </message>
    <message>
        <source>Open an example recording.</source>
        <translation>サンプル録音を開きます。</translation>
    </message>
    <message>
        <source>Send a support request with diagnostic data.</source>
        <translation>診断データ付きのサポートリクエストを送信します。</translation>
    </message>
    <message>
        <source>Visit the Technical Support website.</source>
        <translation>テクニカルサポートの Web サイトを開きます。</translation>
    </message>
    <message>
        <source>Check for software updates.</source>
        <translation>ソフトウェアのアップデートを確認します。</translation>
    </message>
    <message>
        <source>Show the program version and license information.</source>
        <translation>プログラムのバージョンとライセンス情報を表示します。</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to tempered notes.</source>
        <translation>カーソルと音スライダーを平均律の音にスナップします。</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to spectral peaks.</source>
        <translation>カーソルと音スライダーをスペクトルのピークにスナップします。</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>鍵盤の鍵を押すとアクティブな音スライダーの周波数が設定されます。</translation>
    </message>
    <message>
        <source>Use a linear frequency scale.</source>
        <translation>線形の周波数目盛りを使います。</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale.</source>
        <translation>対数の周波数目盛りを使います。</translation>
    </message>
    <message>
        <source>Show the Spectrum with a vertical frequency axis.</source>
        <translation>スペクトルを縦の周波数軸で表示します。</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis.</source>
        <translation>スペクトルを横の周波数軸で表示します。</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a vertical frequency axis.</source>
        <translation>スペクトログラムを縦の周波数軸で表示します。</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a horizontal frequency axis.</source>
        <translation>スペクトログラムを横の周波数軸で表示します。</translation>
    </message>
    <message>
        <source>Label the note sliders with their note name.</source>
        <translation>音スライダーに音名のラベルを付けます。</translation>
    </message>
    <message>
        <source>Label the note sliders with their frequency.</source>
        <translation>音スライダーに周波数のラベルを付けます。</translation>
    </message>
    <message>
        <source>Use sharp (♯) instead of flat (♭) notation.</source>
        <translation>フラット (♭) ではなくシャープ (♯) の表記を使います。</translation>
    </message>
    <message>
        <source>Draw the note sliders transparently.</source>
        <translation>音スライダーを半透明で描きます。</translation>
    </message>
    <message>
        <source>Draw the lines of the tempered notes in the background.</source>
        <translation>平均律の音の線を背景に描きます。</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term View.</source>
        <translation>短時間ビューを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Draw the spectrum as points.</source>
        <translation>スペクトルを点で描きます。</translation>
    </message>
    <message>
        <source>Draw the spectrum as a line.</source>
        <translation>スペクトルを線で描きます。</translation>
    </message>
    <message>
        <source>Draw the spectrum as a single-colored area.</source>
        <translation>スペクトルを単色の領域で描きます。</translation>
    </message>
    <message>
        <source>Draw the spectrum as a colored area.</source>
        <translation>スペクトルを色付きの領域で描きます。</translation>
    </message>
    <message>
        <source>Draw the spectrum as stacked colors.</source>
        <translation>スペクトルを積み重ねた色で描きます。</translation>
    </message>
    <message>
        <source>Switch the snapping of the cursor and the note sliders on or off.</source>
        <translation>カーソルと音スライダーのスナップのオン/オフを切り替えます。</translation>
    </message>
    <message>
        <source>Show or hide the Long-Term View.</source>
        <translation>長時間ビューを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Search the markers and files.</source>
        <translation>マーカーとファイルを検索します。</translation>
    </message>
    <message>
        <source>Zoom in on the view or scale under the pointer.</source>
        <translation>ポインターの下のビューまたは目盛りをズームインします。</translation>
    </message>
    <message>
        <source>Zoom out of the view or scale under the pointer.</source>
        <translation>ポインターの下のビューまたは目盛りをズームアウトします。</translation>
    </message>
    <message>
        <source>Open the Audio Settings.</source>
        <translation>オーディオの設定を開きます。</translation>
    </message>
    <message>
        <source>Open the Device Settings.</source>
        <translation>デバイスの設定を開きます。</translation>
    </message>
    <message>
        <source>Open the Analyzer Settings.</source>
        <translation>解析の設定を開きます。</translation>
    </message>
    <message>
        <source>Open the Analyzer View Settings.</source>
        <translation>解析ビューの設定を開きます。</translation>
    </message>
    <message>
        <source>Open the Colormap Settings.</source>
        <translation>カラーマップの設定を開きます。</translation>
    </message>
    <message>
        <source>Open the Scale Settings.</source>
        <translation>目盛りの設定を開きます。</translation>
    </message>
    <message>
        <source>Open the Slider Settings.</source>
        <translation>スライダーの設定を開きます。</translation>
    </message>
    <message>
        <source>Insert silence of the default length at the cursor position.</source>
        <translation>カーソル位置に既定の長さの無音を挿入します。</translation>
    </message>
    <message>
        <source>Scroll the view so that the cursor is centered.</source>
        <translation>カーソルが中央に来るようにビューをスクロールします。</translation>
    </message>
    <message>
        <source>Switch between English and the selected language.</source>
        <translation>英語と選択した言語を切り替えます。</translation>
    </message>
    <message>
        <source>Export the analysis data with the settings of the last data export.</source>
        <translation>前回のデータ書き出しの設定で解析データを書き出します。</translation>
    </message>
    <message>
        <source>Add a range marker for the current selection.</source>
        <translation>現在の選択範囲に範囲マーカーを追加します。</translation>
    </message>
    <message>
        <source>Edit the text of the current marker.</source>
        <translation>現在のマーカーのテキストを編集します。</translation>
    </message>
    <message>
        <source>Edit the File Description of the recording.</source>
        <translation>録音のファイルの説明を編集します。</translation>
    </message>
    <message>
        <source>Zoom to the previous marker.</source>
        <translation>前のマーカーにズームします。</translation>
    </message>
    <message>
        <source>Zoom to the next marker.</source>
        <translation>次のマーカーにズームします。</translation>
    </message>
    <message>
        <source>Move one screen backward.</source>
        <translation>1 画面戻ります。</translation>
    </message>
    <message>
        <source>Move the cursor backward.</source>
        <translation>カーソルを後ろへ移動します。</translation>
    </message>
    <message>
        <source>Move the cursor forward.</source>
        <translation>カーソルを前へ移動します。</translation>
    </message>
    <message>
        <source>Move one screen forward.</source>
        <translation>1 画面進みます。</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording.</source>
        <translation>カーソルを録音の先頭へ移動します。</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording.</source>
        <translation>カーソルを録音の末尾へ移動します。</translation>
    </message>
    <message>
        <source>Increase the input volume.</source>
        <translation>入力音量を上げます。</translation>
    </message>
    <message>
        <source>Decrease the input volume.</source>
        <translation>入力音量を下げます。</translation>
    </message>
    <message>
        <source>Increase the output volume.</source>
        <translation>出力音量を上げます。</translation>
    </message>
    <message>
        <source>Decrease the output volume.</source>
        <translation>出力音量を下げます。</translation>
    </message>
    <message>
        <source>Scale the Spectrum so that its loudest point reaches the top.</source>
        <translation>最も強い点が上端に達するようにスペクトルを調整します。</translation>
    </message>
    <message>
        <source>Hide the Spectrogram and the Spectrum.</source>
        <translation>スペクトログラムとスペクトルを隠します。</translation>
    </message>
    <message>
        <source>Show only the Spectrogram.</source>
        <translation>スペクトログラムのみを表示します。</translation>
    </message>
    <message>
        <source>Show only the Spectrum.</source>
        <translation>スペクトルのみを表示します。</translation>
    </message>
    <message>
        <source>Show the Spectrogram and the Spectrum side by side.</source>
        <translation>スペクトログラムとスペクトルを並べて表示します。</translation>
    </message>
    <message>
        <source>Load this settings profile.</source>
        <translation>この設定プロファイルを読み込みます。</translation>
    </message>
    <message>
        <source>Play the Sound Generator.</source>
        <translation>サウンドジェネレーターを再生します。</translation>
    </message>
    <message>
        <source>Stop the Sound Generator.</source>
        <translation>サウンドジェネレーターを停止します。</translation>
    </message>
    <message>
        <source>Record the output of the Sound Generator, including the Piano, the note sliders and the Vowel Chart.</source>
        <translation>鍵盤、音スライダー、母音図を含め、サウンドジェネレーターの出力を録音します。</translation>
    </message>
    <message>
        <source>Add nodes to the resonance path.</source>
        <translation>共鳴パスにノードを追加します。</translation>
    </message>
    <message>
        <source>Delete the selected node of the resonance path.</source>
        <translation>共鳴パスの選択したノードを削除します。</translation>
    </message>
    <message>
        <source>Restore the default window layout.</source>
        <translation>既定のウィンドウレイアウトに戻します。</translation>
    </message>
    <message>
        <source>Switch to the next window.</source>
        <translation>次のウィンドウに切り替えます。</translation>
    </message>
    <message>
        <source>Switch to the previous window.</source>
        <translation>前のウィンドウに切り替えます。</translation>
    </message>
    <message>
        <source>Show the spectrum at the cursor position.</source>
        <translation>カーソル位置のスペクトルを表示します。</translation>
    </message>
    <message>
        <source>Show a smoothed version of the spectrum at the cursor position.</source>
        <translation>カーソル位置のスペクトルを平滑化して表示します。</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>選択範囲とチェックしたマーカーの平均スペクトルを表示します。</translation>
    </message>
    <message>
        <source>Show smoothed versions of the average spectra.</source>
        <translation>平均スペクトルを平滑化して表示します。</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the Spectrum.</source>
        <translation>スペクトルに基本ピッチを表示します。</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>フィルター後のスペクトルの背後にフィルター前のスペクトルを表示します。</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>スペクトルにサウンドジェネレーターの共鳴曲線を表示します。</translation>
    </message>
    <message>
        <source>Insert a frequency ruler at this position.</source>
        <translation>この位置に周波数ルーラーを挿入します。</translation>
    </message>
    <message>
        <source>Insert a frequency filter at this position.</source>
        <translation>この位置に周波数フィルターを挿入します。</translation>
    </message>
    <message>
        <source>Label the harmonics in the Spectrum.</source>
        <translation>スペクトルの倍音にラベルを付けます。</translation>
    </message>
    <message>
        <source>Show the numerical values at the cursor position.</source>
        <translation>カーソル位置の数値を表示します。</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>スペクトルの横に鍵盤を表示します。</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>スペクトルの横に五線譜ビューを表示します。</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis below the Spectrogram instead of next to it.</source>
        <translation>スペクトルを横の周波数軸でスペクトログラムの横ではなく下に表示します。</translation>
    </message>
    <message>
        <source>Hide the Short-Term View.</source>
        <translation>短時間ビューを隠します。</translation>
    </message>
    <message>
        <source>Show the Spectrogram.</source>
        <translation>スペクトログラムを表示します。</translation>
    </message>
    <message>
        <source>Show the detected fundamental frequency on the Spectrogram.</source>
        <translation>検出した基本周波数をスペクトログラムに表示します。</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>平均基本周波数の時間変化を表示します。</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>スペクトログラムにスペクトルのピークを表示します。</translation>
    </message>
    <message>
        <source>Show the resonances of the Sound Generator on the Spectrogram.</source>
        <translation>サウンドジェネレーターの共鳴をスペクトログラムに表示します。</translation>
    </message>
    <message>
        <source>Hide the Long-Term View.</source>
        <translation>長時間ビューを隠します。</translation>
    </message>
    <message>
        <source>Show the note ranges in all octaves.</source>
        <translation>すべてのオクターブで音域を表示します。</translation>
    </message>
    <message>
        <source>Show the staff lines and the clef.</source>
        <translation>譜線と音部記号を表示します。</translation>
    </message>
    <message>
        <source>Highlight the note of the detected fundamental pitch.</source>
        <translation>検出した基本ピッチの音を強調表示します。</translation>
    </message>
    <message>
        <source>Edit the fundamental frequency ranges.</source>
        <translation>基本周波数の範囲を編集します。</translation>
    </message>
    <message>
        <source>Hide the Staff View.</source>
        <translation>五線譜ビューを隠します。</translation>
    </message>
    <message>
        <source>Hide the Piano.</source>
        <translation>鍵盤を隠します。</translation>
    </message>
    <message>
        <source>Rotate the scale labels vertically.</source>
        <translation>目盛りラベルを縦向きに回転します。</translation>
    </message>
    <message>
        <source>Hide the Spectrum Intensity Scale.</source>
        <translation>スペクトルの強度目盛りを隠します。</translation>
    </message>
    <message>
        <source>Hide the Spectrogram Time Scale.</source>
        <translation>スペクトログラムの時間目盛りを隠します。</translation>
    </message>
    <message>
        <source>Hide the Timeline Time Scale.</source>
        <translation>タイムラインの時間目盛りを隠します。</translation>
    </message>
    <message>
        <source>Hide the secondary time scales.</source>
        <translation>補助時間目盛りを隠します。</translation>
    </message>
    <message>
        <source>Set the frequency of this note slider.</source>
        <translation>この音スライダーの周波数を設定します。</translation>
    </message>
    <message>
        <source>Select the time range of this note slider.</source>
        <translation>この音スライダーの時間範囲を選択します。</translation>
    </message>
    <message>
        <source>Delete this note slider.</source>
        <translation>この音スライダーを削除します。</translation>
    </message>
    <message>
        <source>Keep the current label format for this note slider.</source>
        <translation>この音スライダーの現在のラベル形式を維持します。</translation>
    </message>
    <message>
        <source>Delete this ruler.</source>
        <translation>このルーラーを削除します。</translation>
    </message>
    <message>
        <source>Hide the Frequency Scale.</source>
        <translation>周波数目盛りを隠します。</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator.</source>
        <translation>サウンドジェネレーターの共鳴曲線を表示します。</translation>
    </message>
    <message>
        <source>Reset the resonances to their defaults.</source>
        <translation>共鳴を既定値に戻します。</translation>
    </message>
    <message>
        <source>Delete all nodes of the resonance path.</source>
        <translation>共鳴パスのノードをすべて削除します。</translation>
    </message>
    <message>
        <source>Show or hide the harmonic matrix.</source>
        <translation>倍音マトリクスを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show or hide the harmonic vowels.</source>
        <translation>倍音の母音を表示または非表示にします。</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale in the Vowel Chart.</source>
        <translation>母音図で対数の周波数目盛りを使います。</translation>
    </message>
    <message>
        <source>Keep the aspect ratio of the Vowel Chart when the window is resized.</source>
        <translation>ウィンドウのサイズを変更しても母音図の縦横比を保ちます。</translation>
    </message>
    <message>
        <source>Reset the zoom of the Vowel Chart.</source>
        <translation>母音図のズームをリセットします。</translation>
    </message>
    <message>
        <source>Edit the positions of the vowels in the chart.</source>
        <translation>図中の母音の位置を編集します。</translation>
    </message>
    <message>
        <source>Edit the frequency ranges and the other settings of the Vowel Chart.</source>
        <translation>母音図の周波数範囲とその他の設定を編集します。</translation>
    </message>
    <message>
        <source>Hide the Vowel Chart.</source>
        <translation>母音図を隠します。</translation>
    </message>
    <message>
        <source>Check all markers for comparison.</source>
        <translation>比較のためすべてのマーカーをチェックします。</translation>
    </message>
    <message>
        <source>Open the folder that contains this file.</source>
        <translation>このファイルを含むフォルダーを開きます。</translation>
    </message>
    <message>
        <source>Delete this marker.</source>
        <translation>このマーカーを削除します。</translation>
    </message>
    <message>
        <source>Remove the list entries whose files no longer exist.</source>
        <translation>ファイルが存在しなくなった一覧の項目を削除します。</translation>
    </message>
    <message>
        <source>Hide the File / Marker List.</source>
        <translation>ファイル / マーカー一覧を隠します。</translation>
    </message>
    <message>
        <source>Insert an amplitude ruler at this position.</source>
        <translation>この位置に振幅ルーラーを挿入します。</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a linear amplitude scale.</source>
        <translation>波形を線形の振幅目盛りで対称に描きます。</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a decibel amplitude scale.</source>
        <translation>波形をデシベルの振幅目盛りで対称に描きます。</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a linear amplitude scale.</source>
        <translation>波形を線形の振幅目盛りでスカイラインとして描きます。</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a decibel amplitude scale.</source>
        <translation>波形をデシベルの振幅目盛りでスカイラインとして描きます。</translation>
    </message>
    <message>
        <source>Reset the amplitude zoom.</source>
        <translation>振幅のズームをリセットします。</translation>
    </message>
    <message>
        <source>Hide the Amplitude Scale.</source>
        <translation>振幅目盛りを隠します。</translation>
    </message>
    <message>
        <source>Show the left and the right channel as separate tracks.</source>
        <translation>左右のチャンネルを別々のトラックとして表示します。</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the audio signal. Saved with the file.</source>
        <translation>このレーンのチャンネルをオーディオ信号として指定します。ファイルと一緒に保存されます。</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the EGG signal. Saved with the file.</source>
        <translation>このレーンのチャンネルを EGG 信号として指定します。ファイルと一緒に保存されます。</translation>
    </message>
    <message>
        <source>Hide this track.</source>
        <translation>このトラックを隠します。</translation>
    </message>
    <message>
        <source>Move the tracks against each other in time.</source>
        <translation>トラックどうしを時間方向にずらします。</translation>
    </message>
    <message>
        <source>Show all hidden tracks.</source>
        <translation>隠したトラックをすべて表示します。</translation>
    </message>
    <message>
        <source>Remove the added audio track from the session.</source>
        <translation>追加したオーディオトラックをセッションから削除します。</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform.</source>
        <translation>ビデオのフレームを波形の下に小さな画像として表示します。</translation>
    </message>
    <message>
        <source>Hide the Waveform.</source>
        <translation>波形を隠します。</translation>
    </message>
    <message>
        <source>Show or hide the amplitude scale of the Timeline.</source>
        <translation>タイムラインの振幅目盛りを表示または非表示にします。</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Timeline.</source>
        <translation>ビデオのフレームをタイムラインの下に小さな画像として表示します。</translation>
    </message>
    <message>
        <source>Hide the Timeline.</source>
        <translation>タイムラインを隠します。</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>オーディオ波形を表示します。</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>オーディオ波形の微分を表示します。</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>EGG 信号を表示します。</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>EGG 信号の微分 (dEGG) を表示します。</translation>
    </message>
    <message>
        <source>Show the tangent to the EGG signal at the dEGG maximum.</source>
        <translation>dEGG 最大での EGG 信号の接線を表示します。</translation>
    </message>
    <message>
        <source>Calculate the Contact Quotient from the dEGG peaks.</source>
        <translation>dEGG のピークから接触率を計算します。</translation>
    </message>
    <message>
        <source>Show or hide the Mini Short-Term EGG.</source>
        <translation>小型の短時間 EGG を表示または非表示にします。</translation>
    </message>
    <message>
        <source>Hide the Short-Term Audio / EGG view.</source>
        <translation>短時間オーディオ / EGG ビューを隠します。</translation>
    </message>
    <message>
        <source>Restart the morph animation.</source>
        <translation>モーフアニメーションを再開します。</translation>
    </message>
    <message>
        <source>Hide the Mini Short-Term EGG.</source>
        <translation>小型の短時間 EGG を隠します。</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>EGG 信号をウェーブグラムとして表示します。</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>dEGG 信号をウェーブグラムとして表示します。</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>接触率の時間変化を表示します。</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>閉鎖速度のピークの時間変化を表示します。</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>開放速度のピークの時間変化を表示します。</translation>
    </message>
    <message>
        <source>Hide the EGG History.</source>
        <translation>EGG 履歴を隠します。</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>ビブラートの速さを表示します。</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>ビブラートの幅を表示します。</translation>
    </message>
    <message>
        <source>Show the individual vibrato cycles.</source>
        <translation>ビブラートの個々の周期を表示します。</translation>
    </message>
    <message>
        <source>Hide the Vibrato view.</source>
        <translation>ビブラートビューを隠します。</translation>
    </message>
    <message>
        <source>Hide the Color Legend.</source>
        <translation>カラー凡例を隠します。</translation>
    </message>
    <message>
        <source>Hide the markers on the Spectrogram.</source>
        <translation>スペクトログラム上のマーカーを隠します。</translation>
    </message>
    <message>
        <source>Hide the markers on the Timeline.</source>
        <translation>タイムライン上のマーカーを隠します。</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Waveform.</source>
        <translation>波形の下のビデオのフィルムストリップを隠します。</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Timeline.</source>
        <translation>タイムラインの下のビデオのフィルムストリップを隠します。</translation>
    </message>
    <message>
        <source>Show the live camera picture in the Video view without recording.</source>
        <translation>録画せずに、ビデオビューにカメラのライブ映像を表示します。</translation>
    </message>
    <message>
        <source>Show the video on its own, filling the whole analysis area.</source>
        <translation>ビデオだけを解析領域全体に表示します。</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees counterclockwise.</source>
        <translation>ビデオを反時計回りに 90 度回転します。</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees clockwise.</source>
        <translation>ビデオを時計回りに 90 度回転します。</translation>
    </message>
    <message>
        <source>Flip the video horizontally, like a mirror. The recorded file is not changed.</source>
        <translation>ビデオを鏡のように左右反転します。録画したファイルは変更されません。</translation>
    </message>
    <message>
        <source>Undo the rotation and mirroring of the video.</source>
        <translation>ビデオの回転と反転を元に戻します。</translation>
    </message>
    <message>
        <source>Reset the zoom of the video.</source>
        <translation>ビデオのズームをリセットします。</translation>
    </message>
    <message>
        <source>Resize the frame to the size of the video.</source>
        <translation>フレームをビデオのサイズに合わせます。</translation>
    </message>
    <message>
        <source>Step one frame backward.</source>
        <translation>1 フレーム戻ります。</translation>
    </message>
    <message>
        <source>Step one frame forward.</source>
        <translation>1 フレーム進みます。</translation>
    </message>
    <message>
        <source>Skip 10 seconds backward.</source>
        <translation>10 秒戻ります。</translation>
    </message>
    <message>
        <source>Skip 10 seconds forward.</source>
        <translation>10 秒進みます。</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform and the Timeline.</source>
        <translation>ビデオのフレームを波形とタイムラインの下に小さな画像として表示します。</translation>
    </message>
    <message>
        <source>Hide the Video view.</source>
        <translation>ビデオビューを隠します。</translation>
    </message>
    <message>
        <source>Copy the rulers to the clipboard.</source>
        <translation>ルーラーをクリップボードにコピーします。</translation>
    </message>
    <message>
        <source>Copy the frequency filters to the clipboard.</source>
        <translation>周波数フィルターをクリップボードにコピーします。</translation>
    </message>
    <message>
        <source>Copy the note sliders to the clipboard.</source>
        <translation>音スライダーをクリップボードにコピーします。</translation>
    </message>
    <message>
        <source>Copy all rulers, frequency filters and note sliders to the clipboard.</source>
        <translation>すべてのルーラー、周波数フィルター、音スライダーをクリップボードにコピーします。</translation>
    </message>
    <message>
        <source>Copy the markers to the clipboard.</source>
        <translation>マーカーをクリップボードにコピーします。</translation>
    </message>
    <message>
        <source>Copy all overlay items to the clipboard.</source>
        <translation>すべてのオーバーレイ項目をクリップボードにコピーします。</translation>
    </message>
    <message>
        <source>Copy only the audio of the selection, without markers, sliders or video.</source>
        <translation>マーカー、スライダー、ビデオを除き、選択範囲のオーディオのみをコピーします。</translation>
    </message>
</context>
<context>
    <name>MarkerDbCleanupDialog</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Entries for files that no longer exist on disk</source>
        <translation>ディスク上に存在しなくなったファイルの項目</translation>
    </message>
    <message>
        <source>Entries not opened in over</source>
        <translation>次の期間以上開かれていない項目</translation>
    </message>
    <message>
        <source>Keep entries that have markers or notes</source>
        <translation>マーカーやメモのある項目は残す</translation>
    </message>
    <message>
        <source>Clean Up Marker History</source>
        <translation>マーカー履歴の整理</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 日</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 日</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 か月</translation>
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
        <translation>整理</translation>
    </message>
    <message>
        <source>The marker history holds &lt;b&gt;%1&lt;/b&gt; files (%2 with markers or notes) and uses &lt;b&gt;%3&lt;/b&gt; on disk.</source>
        <translation>マーカー履歴には &lt;b&gt;%1&lt;/b&gt; 個のファイル (マーカーやメモ付きは %2 個) があり、ディスク上で &lt;b&gt;%3&lt;/b&gt; を使用しています。</translation>
    </message>
    <message>
        <source>Choose what to remove, then click &lt;b&gt;Calculate&lt;/b&gt;.</source>
        <translation>削除する対象を選んで、&lt;b&gt;計算&lt;/b&gt; をクリックしてください。</translation>
    </message>
    <message>
        <source>No entries match, so there is nothing to remove.</source>
        <translation>該当する項目がないため、削除するものはありません。</translation>
    </message>
    <message>
        <source>Will remove &lt;b&gt;%1&lt;/b&gt; of %2 entries.</source>
        <translation>%2 項目中 &lt;b&gt;%1&lt;/b&gt; 項目を削除します。</translation>
    </message>
    <message>
        <source>Remove %1 entries from the marker history?

Their markers and notes will be permanently deleted. This cannot be undone.</source>
        <translation>マーカー履歴から %1 項目を削除しますか?

それらのマーカーとメモは完全に削除されます。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Removed %1 entries.</source>
        <translation>%1 項目を削除しました。</translation>
    </message>
    <message>
        <source>Freed %1.</source>
        <translation>%1 を解放しました。</translation>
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
        <translation>アコースティックグランドピアノ</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>ブライトアコースティックピアノ</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>エレクトリックグランドピアノ</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>ホンキートンクピアノ</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>エレクトリックピアノ 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>エレクトリックピアノ 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>ハープシコード</translation>
    </message>
    <message>
        <source>Clavi</source>
        <translation>クラビ</translation>
    </message>
    <message>
        <source>Chromatic Percussion</source>
        <translation>クロマチックパーカッション</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>チェレスタ</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>グロッケンシュピール</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>オルゴール</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>ビブラフォン</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>マリンバ</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>シロフォン</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>チューブラーベル</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>ダルシマー</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>オルガン</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>ドローバーオルガン</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>パーカッシブオルガン</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>ロックオルガン</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>チャーチオルガン</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>リードオルガン</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>アコーディオン</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>ハーモニカ</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>タンゴアコーディオン</translation>
    </message>
    <message>
        <source>Guitars</source>
        <translation>ギター</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>アコースティックギター (ナイロン弦)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>アコースティックギター (スチール弦)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>エレクトリックギター (ジャズ)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>エレクトリックギター (クリーン)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>エレクトリックギター (ミュート)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>オーバードライブギター</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>ディストーションギター</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>ギターハーモニクス</translation>
    </message>
    <message>
        <source>Basses</source>
        <translation>ベース</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>アコースティックベース</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>エレクトリックベース (指弾き)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>エレクトリックベース (ピック)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>フレットレスベース</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>スラップベース 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>スラップベース 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>シンセベース 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>シンセベース 2</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>弦楽器</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>ヴァイオリン</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>ヴィオラ</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>チェロ</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>コントラバス</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>トレモロストリングス</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>ピチカートストリングス</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>オーケストラハープ</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>ティンパニ</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>アンサンブル</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>ストリングアンサンブル 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>ストリングアンサンブル 2</translation>
    </message>
    <message>
        <source>SynthStrings 1</source>
        <translation>シンセストリングス 1</translation>
    </message>
    <message>
        <source>SynthStrings 2</source>
        <translation>シンセストリングス 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>クワイア・アー</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>ボイス・ウー</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>シンセボイス</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>オーケストラヒット</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>金管楽器</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>トランペット</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>トロンボーン</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>チューバ</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>ミュートトランペット</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>フレンチホルン</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>ブラスセクション</translation>
    </message>
    <message>
        <source>SynthBrass 1</source>
        <translation>シンセブラス 1</translation>
    </message>
    <message>
        <source>SynthBrass 2</source>
        <translation>シンセブラス 2</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>リード楽器</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>ソプラノサックス</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>アルトサックス</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>テナーサックス</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>バリトンサックス</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>オーボエ</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>イングリッシュホルン</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>ファゴット</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>クラリネット</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>笛</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>ピッコロ</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>フルート</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>リコーダー</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>パンフルート</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>ブロウンボトル</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>尺八</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>口笛</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>オカリナ</translation>
    </message>
    <message>
        <source>Synth Lead</source>
        <translation>シンセリード</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>リード 1 (矩形波)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>リード 2 (ノコギリ波)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>リード 3 (カリオペ)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>リード 4 (チフ)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>リード 5 (チャラン)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>リード 6 (ボイス)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>リード 7 (5 度)</translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation>リード 8 (ベース + リード)</translation>
    </message>
    <message>
        <source>Synth Pad</source>
        <translation>シンセパッド</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>パッド 1 (ニューエイジ)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>パッド 2 (ウォーム)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>パッド 3 (ポリシンセ)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>パッド 4 (クワイア)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>パッド 5 (ボウ)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>パッド 6 (メタリック)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>パッド 7 (ハロー)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>パッド 8 (スウィープ)</translation>
    </message>
    <message>
        <source>Synth Effects</source>
        <translation>シンセ効果音</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (雨)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (サウンドトラック)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (クリスタル)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (アトモスフィア)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (ブライトネス)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (ゴブリン)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (エコー)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (SF)</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>民族楽器</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>シタール</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>バンジョー</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>三味線</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>琴</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>カリンバ</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>バグパイプ</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>フィドル</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>シャナイ</translation>
    </message>
    <message>
        <source>Percussive</source>
        <translation>打楽器</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>ティンクルベル</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>アゴゴ</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>スチールドラム</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>ウッドブロック</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>太鼓</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>メロディックタム</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>シンセドラム</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>リバースシンバル</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>ギターのフレットノイズ</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>ブレスノイズ</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>海辺</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>鳥のさえずり</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>電話のベル</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>ヘリコプター</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>拍手</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>銃声</translation>
    </message>
</context>
<context>
    <name>MobileWindowFrame</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsDialog</name>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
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
        <translation>ドラッグで選択範囲を設定します。オフ: ドラッグでカーソルが移動し、%1 を押しながらドラッグすると選択します。</translation>
    </message>
    <message>
        <source>Show the crosshair on every view under the mouse. Unchecked: only on the Short-Term View and the scales.</source>
        <translation>マウスの下のすべてのビューに十字線を表示します。オフ: 短時間ビューと目盛りのみ。</translation>
    </message>
    <message>
        <source>Show a vertical line through the cursor&apos;s time position when the crosshair is visible.</source>
        <translation>十字線の表示中、カーソルの時間位置に縦線を表示します。</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s frequency when the crosshair is visible.</source>
        <translation>十字線の表示中、カーソルの周波数に横線を表示します。</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s intensity value on intensity axes such as the spectrum.</source>
        <translation>スペクトルなどの強度軸で、カーソルの強度値に横線を表示します。</translation>
    </message>
    <message>
        <source>Mark the time range of the spectrum and pitch windows around the time cursor.</source>
        <translation>時間カーソルの周りに、スペクトルとピッチの窓の時間範囲を示します。</translation>
    </message>
    <message>
        <source>Show the spectrum at the mouse position while hovering over the spectrogram.</source>
        <translation>スペクトログラムの上にポインターを置いている間、マウス位置のスペクトルを表示します。</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>平均スペクトルを現在の選択範囲と同期させます。</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>ポインターと選択</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>ポインターモード</translation>
    </message>
    <message>
        <source>Drag selects</source>
        <translation>ドラッグで選択</translation>
    </message>
    <message>
        <source>Always show crosshair</source>
        <translation>常に十字線を表示</translation>
    </message>
    <message>
        <source>(show cursor crosshair when pointing)</source>
        <translation>(ポイント時にカーソルの十字線を表示)</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>時間カーソルの線</translation>
    </message>
    <message>
        <source>Frequency Cursor Line</source>
        <translation>周波数カーソルの線</translation>
    </message>
    <message>
        <source>Intensity Cursor Line</source>
        <translation>強度カーソルの線</translation>
    </message>
    <message>
        <source>Time range on crosshair</source>
        <translation>十字線に時間範囲を表示</translation>
    </message>
    <message>
        <source>Enable Hover Spectrum</source>
        <translation>ホバースペクトルを有効にする</translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation>(マウス位置のスペクトルを表示)</translation>
    </message>
    <message>
        <source>Long Term Average Spectrum</source>
        <translation>長時間平均スペクトル</translation>
    </message>
    <message>
        <source>Sync Average Spectrum with Selection</source>
        <translation>平均スペクトルを選択範囲と同期</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>修飾キー</translation>
    </message>
    <message>
        <source>Click + drag</source>
        <translation>クリック + ドラッグ</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>ホイール</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(修飾キーなし)</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>主軸をズーム</translation>
    </message>
    <message>
        <source>Zoom Timeline</source>
        <translation>タイムラインをズーム</translation>
    </message>
    <message>
        <source>Slow pointer for more precision</source>
        <translation>ポインターを遅くして精度を上げる</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>スクロール</translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation>スナップを反転</translation>
    </message>
    <message>
        <source>Zoom frequency axis</source>
        <translation>周波数軸をズーム</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>(when off, hold %1 to select)</source>
        <translation>(オフのときは %1 を押しながら選択)</translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation>選択範囲を設定</translation>
    </message>
    <message>
        <source>Set playback position</source>
        <translation>再生位置を設定</translation>
    </message>
    <message>
        <source>Set selection (always)</source>
        <translation>選択範囲を設定 (常に)</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsParent</name>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>Navigation Settings</source>
        <translation>ナビゲーションの設定</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>ポインターと選択</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>トラックパッド</translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>Check for New Version</source>
        <translation>新しいバージョンの確認</translation>
    </message>
    <message>
        <source>Checking if a new version is available,&lt;br/&gt;please wait…</source>
        <translation>新しいバージョンがあるか確認しています。&lt;br/&gt;しばらくお待ちください…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation>すでに最新バージョン (%1) です。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit %1 to check for a new version manually.</source>
        <translation>新しいバージョンを手動で確認するには %1 にアクセスしてください。</translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation>新しいバージョンの確認中に問題が発生しました。
インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation>時間範囲 %1 から %2 を正規化しています。</translation>
    </message>
    <message>
        <source>(loudest)</source>
        <translation>(最大)</translation>
    </message>
    <message>
        <source>(quietest)</source>
        <translation>(最小)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>正規化</translation>
    </message>
    <message>
        <source>Normalizing time range</source>
        <translation>時間範囲を正規化中</translation>
    </message>
    <message>
        <source>Current Maximum:</source>
        <translation>現在の最大値:</translation>
    </message>
    <message>
        <source>Normalize Maximum Amplitude To:</source>
        <translation>最大振幅の正規化先:</translation>
    </message>
    <message>
        <source>Normalize stereo channels independently</source>
        <translation>ステレオチャンネルを個別に正規化</translation>
    </message>
    <message>
        <source>Left: %1 dB, Right: %2 dB</source>
        <translation>左: %1 dB、右: %2 dB</translation>
    </message>
    <message>
        <source>The EGG channel is always normalized on its own.</source>
        <translation>EGG チャンネルは常に単独で正規化されます。</translation>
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
        <translation>セント</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>steps/s</source>
        <translation>ステップ/秒</translation>
    </message>
</context>
<context>
    <name>OSXHelpButton</name>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>このダイアログのオンラインマニュアルを開きます。</translation>
    </message>
</context>
<context>
    <name>OpenVideolinkDialog</name>
    <message>
        <source>Paste the link of a web page with audio or video.</source>
        <translation>オーディオまたはビデオのある Web ページのリンクを貼り付けてください。</translation>
    </message>
    <message>
        <source>Checking URL…</source>
        <translation>URL を確認中…</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>Could not open URL</source>
        <translation>URL を開けませんでした</translation>
    </message>
    <message>
        <source>Sign in to this website in Firefox or Safari, then paste the link again.</source>
        <translation>Firefox または Safari でこの Web サイトにサインインしてから、もう一度リンクを貼り付けてください。</translation>
    </message>
    <message>
        <source>This website requires you to sign in.

Sign in to it in Firefox or Safari, then try again.</source>
        <translation>この Web サイトはサインインが必要です。

Firefox または Safari でサインインしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The website refused the request. Try again, or sign in to it in Firefox or Safari.</source>
        <translation>Web サイトがリクエストを拒否しました。もう一度試すか、Firefox または Safari でサインインしてください。</translation>
    </message>
    <message>
        <source>The website refused to hand over the media.

Try the same link again. If it keeps failing, sign in to the website in Firefox or Safari, then paste the link again.</source>
        <translation>Web サイトがメディアの提供を拒否しました。

同じリンクでもう一度お試しください。失敗が続く場合は、Firefox または Safari で Web サイトにサインインしてから、もう一度リンクを貼り付けてください。</translation>
    </message>
    <message>
        <source>The website could not be reached. Please check your internet connection.</source>
        <translation>Web サイトにアクセスできませんでした。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>The website could not be reached.

Please check that your computer is connected to the internet, then try again.</source>
        <translation>Web サイトにアクセスできませんでした。

コンピューターがインターネットに接続されていることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>This video is not available in your country.</source>
        <translation>このビデオはお住まいの国では利用できません。</translation>
    </message>
    <message>
        <source>The provider does not make this video available in your country.</source>
        <translation>提供元はこのビデオをお住まいの国で公開していません。</translation>
    </message>
    <message>
        <source>This video is unavailable. It may be private, removed, or restricted.</source>
        <translation>このビデオは利用できません。非公開、削除済み、または制限付きの可能性があります。</translation>
    </message>
    <message>
        <source>This video is unavailable.

It may be private, it may have been removed, or it may be restricted to certain viewers.</source>
        <translation>このビデオは利用できません。

非公開か、削除されたか、一部の視聴者に制限されている可能性があります。</translation>
    </message>
    <message>
        <source>The selected format is no longer offered. Please paste the link again.</source>
        <translation>選択した形式は提供されなくなりました。もう一度リンクを貼り付けてください。</translation>
    </message>
    <message>
        <source>The selected format is no longer offered by the website.

Please paste the link again to reload the list of available formats.</source>
        <translation>選択した形式は Web サイトで提供されなくなりました。

もう一度リンクを貼り付けて、利用可能な形式の一覧を再読み込みしてください。</translation>
    </message>
    <message>
        <source>This website could not be read. Please try again later.</source>
        <translation>この Web サイトを読み取れませんでした。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>This website uses a protection that could not be handled.

This usually resolves itself within a few days, when the download component is updated. Details were written to the log file.</source>
        <translation>この Web サイトは処理できない保護機能を使っています。

通常はダウンロードコンポーネントが更新される数日以内に解決します。詳細はログファイルに書き込まれました。</translation>
    </message>
    <message>
        <source>This link is not supported.</source>
        <translation>このリンクには対応していません。</translation>
    </message>
    <message>
        <source>This link is not supported.

Please check that it points directly at a page containing audio or video content.</source>
        <translation>このリンクには対応していません。

オーディオやビデオのコンテンツを含むページを直接指しているか確認してください。</translation>
    </message>
    <message>
        <source>This link is a playlist or channel. Please use a link to a single video.</source>
        <translation>このリンクは再生リストまたはチャンネルです。単一のビデオのリンクを使ってください。</translation>
    </message>
    <message>
        <source>This link points to a playlist or channel, not a single video.

Open the video in your browser and use its own link.</source>
        <translation>このリンクは単一のビデオではなく、再生リストまたはチャンネルを指しています。

ブラウザーでビデオを開き、そのビデオ自体のリンクを使ってください。</translation>
    </message>
    <message>
        <source>This link took too long to read. Please try again.</source>
        <translation>このリンクの読み取りに時間がかかりすぎました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Reading this link took too long.

Check your internet connection and try again.</source>
        <translation>このリンクの読み取りに時間がかかりすぎました。

インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The selected video could not be downloaded.

Please try a different format or link. Technical details have been written to the log file.</source>
        <translation>選択したビデオをダウンロードできませんでした。

別の形式またはリンクをお試しください。技術的な詳細はログファイルに書き込まれました。</translation>
    </message>
    <message>
        <source>none - download audio only</source>
        <translation>なし - オーディオのみダウンロード</translation>
    </message>
    <message>
        <source>The clipboard does not contain a web link.</source>
        <translation>クリップボードに Web リンクがありません。</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Files cannot be saved in this folder:
%1

Please choose a different folder.</source>
        <translation>このフォルダーにはファイルを保存できません:
%1

別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Open Web Link</source>
        <translation>Web リンクを開く</translation>
    </message>
    <message>
        <source>Video Link (URL):</source>
        <translation>ビデオのリンク (URL):</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>リンクを貼り付け</translation>
    </message>
    <message>
        <source>Save into Local Folder:</source>
        <translation>ローカルフォルダーに保存:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>オーディオ:</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>ビデオ:</translation>
    </message>
    <message>
        <source>I have read the &lt;a href=&quot;#disclaimer&quot;&gt;disclaimer&lt;/a&gt; about opening video links.</source>
        <translation>ビデオリンクを開くことに関する&lt;a href=&quot;#disclaimer&quot;&gt;免責事項&lt;/a&gt;を読みました。</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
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
        <translation>形式</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>サンプルレート</translation>
    </message>
    <message>
        <source>Audio Codec</source>
        <translation>オーディオコーデック</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>ビデオコーデック</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 (with audio)</source>
        <comment>combined video+audio extension marker</comment>
        <translation>%1 (オーディオ付き)</translation>
    </message>
</context>
<context>
    <name>OutputVolumeSlider</name>
    <message>
        <source>Output Device</source>
        <translation>出力デバイス</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Instrument for the piano and note slider fundamentals: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>鍵盤と音スライダーの基本音に使う楽器: MIDI 楽器またはサイン波ジェネレーター (最初の項目)。</translation>
    </message>
    <message>
        <source>Instrument for the harmonics and subharmonics of note sliders: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>音スライダーの倍音と下方倍音に使う楽器: MIDI 楽器またはサイン波ジェネレーター (最初の項目)。</translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation>再生中、現在の選択範囲またはファイルをループで繰り返します。</translation>
    </message>
    <message>
        <source>Set playback speed</source>
        <translation>再生速度を設定</translation>
    </message>
    <message>
        <source>Reset playback speed</source>
        <translation>再生速度をリセット</translation>
    </message>
    <message>
        <source>Keep the pitch when the playback speed changes.</source>
        <translation>再生速度を変えても音高を保ちます。</translation>
    </message>
    <message>
        <source>Output device for playback and the Sine Wave Generator.</source>
        <translation>再生とサイン波ジェネレーター用の出力デバイス。</translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation>Wave 再生のテスト</translation>
    </message>
    <message>
        <source>MIDI device that plays the instrument of the piano.</source>
        <translation>鍵盤の楽器を演奏する MIDI デバイス。</translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation>MIDI 再生のテスト</translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation>鍵盤を操作する外部 MIDI キーボードを選択します。</translation>
    </message>
    <message>
        <source>Volume for Vowel Chart and Sound Generator live playback: %1%</source>
        <translation>母音図とサウンドジェネレーターのライブ再生の音量: %1%</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation>すべてのオーディオ再生のマスター音量: %1%</translation>
    </message>
    <message>
        <source>Volume for piano and note slider fundamentals: %1%</source>
        <translation>鍵盤と音スライダーの基本音の音量: %1%</translation>
    </message>
    <message>
        <source>Volume for harmonics and subharmonics: %1%</source>
        <translation>倍音と下方倍音の音量: %1%</translation>
    </message>
    <message>
        <source>Volume for playing recorded audio content: %1%</source>
        <translation>録音したオーディオの再生音量: %1%</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsForm</name>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>再生の設定</translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation>鍵盤の楽器:</translation>
    </message>
    <message>
        <source>Harmonic Instrument:</source>
        <translation>倍音の楽器:</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>録音:</translation>
    </message>
    <message>
        <source>Vowel Chart / Generator:</source>
        <translation>母音図 / ジェネレーター:</translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation>マスター音量:</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>ループ再生</translation>
    </message>
    <message>
        <source>Playback Speed:</source>
        <translation>再生速度:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>ピッチ補正を使う</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation>Wave 出力デバイス:</translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation>MIDI 出力デバイス:</translation>
    </message>
    <message>
        <source>MIDI Input Device:</source>
        <translation>MIDI 入力デバイス:</translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Speed 2× (fast)</source>
        <translation>2 倍速 (速い)</translation>
    </message>
    <message>
        <source>Normal speed (1×)</source>
        <translation>通常の速度 (1×)</translation>
    </message>
    <message>
        <source>Speed 0.5× (slow)</source>
        <translation>0.5 倍速 (遅い)</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>再生速度</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>ピッチ補正を使う</translation>
    </message>
    <message>
        <source>Last custom speed (%1×)</source>
        <translation>前回のカスタム速度 (%1×)</translation>
    </message>
</context>
<context>
    <name>ProfileDialogBase</name>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation>新しいプロファイル名を入力するか、上書きする既存のプロファイルを選んでください。</translation>
    </message>
    <message>
        <source>Check the settings to store in this profile.</source>
        <translation>このプロファイルに保存する設定をチェックしてください。</translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation>プロファイルの設定</translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation>既存のプロファイルの一覧から選びます。</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>変更されないよう、現在のプロファイルを読み取り専用にします。</translation>
    </message>
    <message>
        <source>Name of the currently selected profile.</source>
        <translation>現在選択しているプロファイルの名前。</translation>
    </message>
    <message>
        <source>Enter a category, or keep the default for this profile&apos;s settings.</source>
        <translation>カテゴリを入力するか、このプロファイルの設定の既定のままにします。</translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation>このプロファイルの説明を入力します。</translation>
    </message>
    <message>
        <source>Enter a keyboard shortcut to activate this profile.</source>
        <translation>このプロファイルを有効にするキーボードショートカットを入力します。</translation>
    </message>
    <message>
        <source>all</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>プロファイル &quot;%1&quot; の設定を適用しました。</translation>
    </message>
    <message>
        <source>Profile Applied</source>
        <translation>プロファイルを適用しました</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>プロファイルを保存しました</translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>現在の設定をプロファイルに保存しました
&quot;%1&quot;。</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>新しいプロファイル</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>ファイルを読み込む</translation>
    </message>
    <message>
        <source>Profile Imported</source>
        <translation>プロファイルを読み込みました</translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation>プロファイルを読み込みました
&quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>プロファイルの読み込み</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation>ファイル %1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>ファイルに書き出す</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation>プロファイル &quot;%1&quot; をファイルに書き出しました
&quot;%2&quot;。</translation>
    </message>
    <message>
        <source>Profile Exported</source>
        <translation>プロファイルを書き出しました</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>書き出しプロファイル</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>プロファイル:</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Apply the selected profile, as selecting it on the toolbar does.</source>
        <translation>ツールバーで選んだときと同様に、選択したプロファイルを適用します。</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation>新しいプロファイルを作成します。</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>名前変更 / コピー</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>現在のプロファイルの名前を変更するか、新しい名前でコピーを保存します。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>現在のプロファイルを削除します。</translation>
    </message>
    <message>
        <source>New Profile Name:</source>
        <translation>新しいプロファイル名:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>カテゴリ:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>ショートカット:</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>キーをクリア</translation>
    </message>
    <message>
        <source>Remove the associated keyboard shortcut.</source>
        <translation>割り当てたキーボードショートカットを削除します。</translation>
    </message>
    <message>
        <source>Content to store:</source>
        <translation>保存する内容:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation>ファイルからプロファイルを読み込みます。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation>現在のプロファイルをファイルに書き出します。</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>チェック:</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation>選択したアプリケーションの設定を現在のプロファイルに保存します。</translation>
    </message>
</context>
<context>
    <name>ProjectMediaBrowser</name>
    <message>
        <source>Project Media</source>
        <translation>プロジェクトのメディア</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>Media files</source>
        <translation>メディアファイル</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>メディアの情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Adjust Track Offsets…</source>
        <translation>トラックのオフセットを調整…</translation>
    </message>
    <message>
        <source>Opens the offset editor with the selected file&apos;s stream checked.</source>
        <translation>選択したファイルのストリームをチェックした状態でオフセットエディターを開きます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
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
        <translation>モノラル</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 チャンネル</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 ビット</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 ビット浮動小数点</translation>
    </message>
    <message>
        <source>64 bit float</source>
        <translation>64 ビット浮動小数点</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 ビット</translation>
    </message>
    <message>
        <source>External files</source>
        <translation>外部ファイル</translation>
    </message>
    <message>
        <source>Files in the project</source>
        <translation>プロジェクト内のファイル</translation>
    </message>
    <message>
        <source>Temporary session files</source>
        <translation>一時セッションファイル</translation>
    </message>
    <message>
        <source>Working copies</source>
        <translation>作業用コピー</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>見つからないファイル</translation>
    </message>
    <message>
        <source>Used where they are. Moving or deleting one breaks this session.</source>
        <translation>元の場所のまま使われます。移動または削除するとこのセッションが壊れます。</translation>
    </message>
    <message>
        <source>Stored inside the project and copied with it.</source>
        <translation>プロジェクト内に保存され、プロジェクトと一緒にコピーされます。</translation>
    </message>
    <message>
        <source>Stored inside %1 and copied with it.</source>
        <translation>%1 内に保存され、一緒にコピーされます。</translation>
    </message>
    <message>
        <source>Created by this session and removed when it is closed. Saving as a project keeps their content.</source>
        <translation>このセッションで作成され、閉じると削除されます。プロジェクトとして保存すると内容が保持されます。</translation>
    </message>
    <message>
        <source>Converted audio the analyzer reads. Managed under Settings &gt; Advanced Settings &gt; Cache Folder.</source>
        <translation>解析が読み込む変換済みのオーディオ。設定 &gt; 詳細設定 &gt; キャッシュフォルダーで管理します。</translation>
    </message>
    <message>
        <source>This session still refers to them, but they are no longer at that path.</source>
        <translation>このセッションはまだ参照していますが、そのパスにはもうありません。</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>未保存</translation>
    </message>
    <message>
        <source>project bundle</source>
        <translation>プロジェクトバンドル</translation>
    </message>
    <message>
        <source>media file</source>
        <translation>メディアファイル</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>変更あり</translation>
    </message>
    <message>
        <source>unmodified</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>will be saved as a project</source>
        <translation>プロジェクトとして保存されます</translation>
    </message>
    <message>
        <source>track reads %1 Hz</source>
        <translation>トラックは %1 Hz で読み込み</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 サンプル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>開始位置</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>The analyzer reads this file through a decoded copy in the conversion cache.</source>
        <translation>解析はこのファイルを変換キャッシュ内のデコード済みコピーから読み込みます。</translation>
    </message>
    <message>
        <source>The file this session was opened from.</source>
        <translation>このセッションを開いた元のファイル。</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline. Negative values cut off its beginning.</source>
        <translation>このストリームがタイムライン上で始まる位置。負の値では先頭が切り取られます。</translation>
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
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Converting audio format…</source>
        <translation>オーディオ形式を変換中…</translation>
    </message>
    <message>
        <source>Converting audio file</source>
        <translation>オーディオファイルを変換中</translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation>オーディオトラックを追加中</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>コンテナ</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Overall bitrate</source>
        <translation>全体のビットレート</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>ピクセル形式</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>サンプルレート</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Generating the test file</source>
        <translation>テストファイルを生成中</translation>
    </message>
    <message>
        <source>Loading the test file</source>
        <translation>テストファイルを読み込み中</translation>
    </message>
    <message>
        <source>Saving the sound file</source>
        <translation>サウンドファイルを保存中</translation>
    </message>
    <message>
        <source>Timing single-precision FFTs</source>
        <translation>単精度 FFT の時間を計測中</translation>
    </message>
    <message>
        <source>Timing double-precision FFTs</source>
        <translation>倍精度 FFT の時間を計測中</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from memory, %1 of %2 threads</source>
        <translation>メモリからピッチトラックを再計算中 (%2 スレッド中 %1)</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from the file, %1 of %2 threads</source>
        <translation>ファイルからピッチトラックを再計算中 (%2 スレッド中 %1)</translation>
    </message>
    <message>
        <source>Timing vector operations</source>
        <translation>ベクトル演算の時間を計測中</translation>
    </message>
    <message>
        <source>Timing random number generators</source>
        <translation>乱数生成器の時間を計測中</translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation>設定プロファイル</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; を削除しますか?</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>このダイアログのオンラインマニュアルを開きます。</translation>
    </message>
    <message>
        <source>Edit Vowel Chart</source>
        <translation>母音図を編集</translation>
    </message>
    <message>
        <source>The website refused the request - trying again…</source>
        <translation>Web サイトがリクエストを拒否しました - 再試行中…</translation>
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
        <translation>周波数 (Hz)</translation>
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
        <translation>第 1 共鳴周波数</translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation>第 2 共鳴周波数</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>時間 (ms)</translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation>接触率</translation>
    </message>
    <message>
        <source>EGG cycle_time</source>
        <translation>EGG 周期時間</translation>
    </message>
    <message>
        <source>dEGG cycle_time</source>
        <translation>dEGG 周期時間</translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation>ビブラートの速さ (Hz)</translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation>ビブラートの幅 (ct)</translation>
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
        <translation>True</translation>
    </message>
    <message>
        <source>False</source>
        <translation>False</translation>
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
        <translation>アルファ</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>ファミリー</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>ポイントサイズ</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Bold toggle</comment>
        <translation>太字</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording stopped: the disk is full</source>
        <translation>録音を停止しました: ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>Recording stopped: the input device or its sound server stopped working</source>
        <translation>録音を停止しました: 入力デバイスまたはそのサウンドサーバーが動作を停止しました</translation>
    </message>
    <message>
        <source>no camera is available</source>
        <translation>利用できるカメラがありません</translation>
    </message>
    <message>
        <source>the camera could not be started</source>
        <translation>カメラを起動できませんでした</translation>
    </message>
    <message>
        <source>The camera take could not be saved, so no video was added. Your audio recording was saved.

Check that the camera is available and not used by another application, then try again. Details were written to the log.</source>
        <translation>カメラのテイクを保存できなかったため、ビデオは追加されませんでした。オーディオの録音は保存されました。

カメラが利用可能で、ほかのアプリケーションで使われていないことを確認して、もう一度お試しください。詳細はログに書き込まれました。</translation>
    </message>
    <message>
        <source>The video recording could not be started: %1. Your audio recording was saved.

Check that the camera is connected, allowed for this application and not used by another one, or switch video recording off. Details were written to the log.</source>
        <translation>ビデオ録画を開始できませんでした: %1。オーディオの録音は保存されました。

カメラが接続され、このアプリケーションに許可され、ほかのアプリケーションで使われていないことを確認するか、ビデオ録画をオフにしてください。詳細はログに書き込まれました。</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsBase</name>
    <message>
        <source>mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>左ステレオチャンネル</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>右ステレオチャンネル</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>オーディオ左、EGG 右</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG 左、オーディオ右</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 ビット</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 ビット</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 ビット浮動小数点</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>表示 %1</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>ミックスしたステレオ</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>%1 hours and %2 minutes</source>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source>1 hour and %1 minutes</source>
        <translation>1 時間 %1 分</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 %2 remaining (%3)</source>
        <translation>%1 %2 残り (%3)</translation>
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
        <translation>解析の入力を録音するオーディオラインを選択します。</translation>
    </message>
    <message>
        <source>The device input that becomes the first channel of the recording.</source>
        <translation>録音の第 1 チャンネルとなるデバイスの入力。</translation>
    </message>
    <message>
        <source>Input sensitivity. Set it so the level meter peaks high but never clips.</source>
        <translation>入力感度。レベルメーターのピークが高く、かつクリップしないように設定してください。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sampling Rate = Measurable Frequency Range&lt;/b&gt;&lt;br/&gt;Samples per second taken from the recording source. A digital recording cannot measure frequencies above half the sampling rate.</source>
        <translation>&lt;b&gt;サンプリングレート = 測定可能な周波数範囲&lt;/b&gt;&lt;br/&gt;録音ソースから毎秒取得するサンプル数。デジタル録音ではサンプリングレートの半分を超える周波数は測定できません。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Record in mono or stereo, or in mono from the left or right channel.</source>
        <translation>&lt;b&gt;チャンネルの録音形式&lt;/b&gt;&lt;br/&gt;モノラルまたはステレオ、あるいは左右いずれかのチャンネルからモノラルで録音します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and fine for analysis. 24 or 32 bit for editing, amplifying or a very high dynamic range.</source>
        <translation>&lt;b&gt;サンプルあたりのビット数&lt;/b&gt;&lt;br/&gt;16 ビットは標準の CD 品質で、解析には十分です。編集、増幅、非常に広いダイナミックレンジには 24 または 32 ビットを使います。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;How the recording is displayed: one channel, both channels mixed, or audio and EGG.</source>
        <translation>&lt;b&gt;表示するチャンネル形式&lt;/b&gt;&lt;br/&gt;録音の表示方法: 1 チャンネル、両チャンネルのミックス、またはオーディオと EGG。</translation>
    </message>
    <message>
        <source>Folder for new recordings. Make sure it has enough free space.</source>
        <translation>新しい録音用のフォルダー。十分な空き容量があることを確認してください。</translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation>クリックして一時フォルダーを選択します。</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>Channels %1-%2</source>
        <translation>チャンネル %1-%2</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>%1 を録音</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Recording input volume: %1%</source>
        <translation>録音の入力音量: %1%</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>一時フォルダーを選択</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%1&apos; does not exist.
Would you like to create it?</source>
        <translation>選択した一時フォルダー &apos;%1&apos; は存在しません。
作成しますか?</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>録音の設定</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Please select another folder.</source>
        <translation>フォルダー &apos;%1&apos; を作成できませんでした。別のフォルダーを選択してください。</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>入力デバイス:</translation>
    </message>
    <message>
        <source>First Channel:</source>
        <translation>第 1 チャンネル:</translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation>録音音量:</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>ASIO を有効にする</translation>
    </message>
    <message>
        <source>Play back input while recording</source>
        <translation>録音中に入力を再生する</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Default Settings for New Recordings</source>
        <translation>新しい録音の既定の設定</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>サンプリングレート:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>チャンネル:</translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation>サンプルサイズ:</translation>
    </message>
    <message>
        <source>Settings Currently in Use</source>
        <translation>現在使用中の設定</translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation>一時フォルダー:</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsParent</name>
    <message>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>録音の設定</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
</context>
<context>
    <name>RemoteControlHost</name>
    <message>
        <source>Allow an unidentified program to control %1?</source>
        <translation>不明なプログラムに %1 の操作を許可しますか?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot;, started by &quot;%2&quot;, to control %3?</source>
        <translation>&quot;%2&quot; が起動した &quot;%1&quot; に %3 の操作を許可しますか?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; to control %2?</source>
        <translation>&quot;%1&quot; に %2 の操作を許可しますか?</translation>
    </message>
    <message>
        <source>It could then do everything you can do in %1, including recording from the microphone and opening and saving files. Allow only programs you trust, such as your AI assistant.</source>
        <translation>許可すると、マイクからの録音やファイルを開く・保存するなど、%1 であなたができることをすべて行えるようになります。AI アシスタントなど、信頼できるプログラムだけを許可してください。</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>許可しない</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerDialog</name>
    <message>
        <source>Remove File / Marker List Entry</source>
        <translation>ファイル / マーカー一覧の項目を削除</translation>
    </message>
    <message>
        <source>What would you like to do with this file?</source>
        <translation>このファイルをどうしますか?</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerFileDialog</name>
    <message>
        <source>Remove list entry only</source>
        <translation>一覧の項目のみ削除</translation>
    </message>
    <message>
        <source>Delete file on disk</source>
        <translation>ディスク上のファイルを削除</translation>
    </message>
</context>
<context>
    <name>SampleLibraryDialog</name>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>オーディオ録音</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Video clips, some with audio tracks</source>
        <translation>ビデオクリップ (一部はオーディオトラック付き)</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Recordings with an electroglottograph (EGG) channel, most with an audio channel too</source>
        <translation>電気声門図 (EGG) チャンネル付きの録音 (ほとんどはオーディオチャンネルも付属)</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Settings profiles that match the setup a tutorial uses</source>
        <translation>チュートリアルで使う構成に合った設定プロファイル</translation>
    </message>
    <message>
        <source>Sonvara</source>
        <translation>Sonvara</translation>
    </message>
    <message>
        <source>The recordings behind the figures of the book Sonvara</source>
        <translation>書籍『Sonvara』の図のもとになった録音</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Generated on this computer - no download</source>
        <translation>このコンピューターで生成 - ダウンロード不要</translation>
    </message>
    <message>
        <source>Clock drift reference video…</source>
        <translation>クロックドリフト基準ビデオ…</translation>
    </message>
    <message>
        <source>Generate a timing reference for measuring drift between recording devices</source>
        <translation>録音機器間のドリフトを測定するためのタイミング基準を生成します</translation>
    </message>
    <message>
        <source>Sample Library</source>
        <translation>サンプルライブラリ</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Puts the library&apos;s version back. Your changed copy goes to the %1.</source>
        <translation>ライブラリの版に戻します。変更したコピーは%1に移動されます。</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>変更あり</translation>
    </message>
    <message>
        <source>Changed since it was downloaded. Restore Original puts the library&apos;s version back.</source>
        <translation>ダウンロード後に変更されています。「元に戻す」でライブラリの版に戻ります。</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ダウンロード済み</translation>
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
            <numerusform>%n 個のサンプル</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open. Close it first, then restore the original.</source>
        <translation>&quot;%1&quot; が開かれています。先に閉じてから元に戻してください。</translation>
    </message>
    <message>
        <source>Your copy of &quot;%1&quot; could not be moved to the %2, so it was left as it is.</source>
        <translation>&quot;%1&quot; のコピーを%2に移動できなかったため、そのままにしました。</translation>
    </message>
    <message>
        <source>Downloading sample &quot;%1&quot;…</source>
        <translation>サンプル &quot;%1&quot; をダウンロード中…</translation>
    </message>
    <message>
        <source>The sample &quot;%1&quot; could not be downloaded.&lt;br/&gt;Please check your internet connection and try again.</source>
        <translation>サンプル &quot;%1&quot; をダウンロードできませんでした。&lt;br/&gt;インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile</source>
        <translation>アプリケーションの設定をプロファイルに書き込む</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>プロファイル名:</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>プロファイルの設定</translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation>このプロファイルに保存する設定の種類:</translation>
    </message>
    <message>
        <source>Advanced Profile Settings…</source>
        <translation>プロファイルの詳細設定…</translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface.</source>
        <translation>より詳細なインターフェースでプロファイルを編集・保存します。</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>ユーザープロファイル</translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation>プロファイル名の競合</translation>
    </message>
    <message>
        <source>A read-only profile named &quot;%1&quot; already exists. Your profile will be saved as &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; という名前の読み取り専用プロファイルがすでにあります。プロファイルは &quot;%2&quot; として保存されます。</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>プロファイルを保存しました</translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>現在のアプリケーションの設定をプロファイルに保存しました
&quot;%1&quot;。</translation>
    </message>
</context>
<context>
    <name>SaveProjectAsDialog</name>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Tonaspect プロジェクト (*.tqproj)</translation>
    </message>
    <message>
        <source>project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Copy the source media, such as video clips, into the project, so it still works if the originals move. The edited audio is always included.</source>
        <translation>元のファイルが移動しても動作するよう、ビデオクリップなどのソースメディアをプロジェクトにコピーします。編集したオーディオは常に含まれます。</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>プロジェクトに名前を付けて保存</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>プロジェクトファイル</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>出力フォルダー:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Source Media</source>
        <translation>ソースメディア</translation>
    </message>
    <message>
        <source>Include source media (self-contained project)</source>
        <translation>ソースメディアを含める (自己完結型プロジェクト)</translation>
    </message>
    <message>
        <source>Please specify a folder for saving the project.</source>
        <translation>プロジェクトを保存するフォルダーを指定してください。</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>プロジェクト &quot;%1&quot; はすでに存在します。
置き換えますか?</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation>新しいプロファイルを作成</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>プロファイルの名前変更 / コピー</translation>
    </message>
    <message>
        <source>%1 Settings (*.tqxp);;All Files (*.*)</source>
        <translation>%1 の設定 (*.tqxp);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation>新しいプロファイルを保存する前に保存操作を選択してください。</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>ファイルに書き出す</translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation>プロファイルをファイルに書き出しました
&quot;%1&quot;。</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>カテゴリ:</translation>
    </message>
    <message>
        <source>Overwrite existing</source>
        <translation>既存のものを上書き</translation>
    </message>
    <message>
        <source>Set as new Vowel Chart Profile</source>
        <translation>新しい母音図プロファイルとして設定</translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation>保存操作</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>ファイルに書き出す</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Piano Notes</source>
        <translation>ピアノの音</translation>
    </message>
    <message>
        <source>Frequency Scale Ticks</source>
        <translation>周波数目盛りの刻み</translation>
    </message>
    <message>
        <source>Fixed increments</source>
        <translation>固定の間隔</translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation>表示する最低音を設定します。</translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation>表示する最高音を設定します。</translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation>表示する最低周波数</translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation>表示する最高周波数</translation>
    </message>
    <message>
        <source>Harmonics are evenly spaced.</source>
        <translation>倍音が等間隔になります。</translation>
    </message>
    <message>
        <source>Piano keys are evenly spaced.</source>
        <translation>鍵盤の鍵が等間隔になります。</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>各音スライダーのラベルの横に、最も近いピアノの音とのセント差を表示します。</translation>
    </message>
    <message>
        <source>Display the frequency of each note slider label in Hertz.</source>
        <translation>各音スライダーのラベルの周波数をヘルツで表示します。</translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation>臨時記号にシャープを使います。</translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation>臨時記号にフラットを使います。</translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation>すべての音の周波数の計算に使う基準ピッチを設定します。</translation>
    </message>
    <message>
        <source>Reset the concert pitch to the standard 440 Hz.</source>
        <translation>基準ピッチを標準の 440 Hz に戻します。</translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation>鍵盤と音名の表記法を選択します。</translation>
    </message>
    <message>
        <source>Display background lines of the selected type.</source>
        <translation>選択した種類の背景の線を表示します。</translation>
    </message>
    <message>
        <source>Choose what the background lines on the frequency scale represent: piano notes, frequency-scale ticks, or fixed-Hz increments.</source>
        <translation>周波数目盛り上の背景の線が表すものを選びます: ピアノの音、周波数目盛りの刻み、または固定の Hz 間隔。</translation>
    </message>
    <message>
        <source>Set spacing between background lines in Hz.</source>
        <translation>背景の線の間隔を Hz で設定します。</translation>
    </message>
    <message>
        <source>Color the pitch line by frequency, with the colormap below.</source>
        <translation>下のカラーマップを使い、周波数に応じてピッチの線に色を付けます。</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsForm</name>
    <message>
        <source>Frequency Scale</source>
        <translation>周波数目盛り</translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation>目盛りの範囲</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>最小:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Frequency Display</source>
        <translation>周波数の表示</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線形</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>対数</translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation>音楽の音</translation>
    </message>
    <message>
        <source>Show note name</source>
        <translation>音名を表示</translation>
    </message>
    <message>
        <source>Show frequency</source>
        <translation>周波数を表示</translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation>臨時記号:</translation>
    </message>
    <message>
        <source>Reset to 440 Hz</source>
        <translation>440 Hz に戻す</translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation>基準ピッチ A:</translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation>表記法:</translation>
    </message>
    <message>
        <source>Background Lines</source>
        <translation>背景の線</translation>
    </message>
    <message>
        <source>Draw background lines:</source>
        <translation>背景の線を描く:</translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation>周波数で色分け</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>ピッチの線</translation>
    </message>
    <message>
        <source>Piano Keys</source>
        <translation>鍵盤の鍵</translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation>五線譜ビューの音</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>スライダー</translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation>周波数のカラーマップ:</translation>
    </message>
</context>
<context>
    <name>SchemaEditorTexts</name>
    <message>
        <source>Profile:</source>
        <translation>プロファイル:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>名前変更 / コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>現在のプロファイルの名前を変更するか、新しい名前でコピーを保存します。</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>現在のプロファイルを削除します。</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>変更されないよう、現在のプロファイルを読み取り専用にします。</translation>
    </message>
</context>
<context>
    <name>SchemaTreeLoader</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>&lt;search Markers&gt;</source>
        <translation>&lt;マーカーを検索&gt;</translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation>マーカーのテキスト</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Search marker texts</source>
        <translation>マーカーのテキストを検索</translation>
    </message>
    <message>
        <source>Search file names and paths</source>
        <translation>ファイル名とパスを検索</translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>&lt;p&gt;Send a message to &lt;b&gt;Wendo Software&lt;/b&gt; with your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt; and the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; of %1. You can first run a &lt;a href=&quot;#systemCheck&quot;&gt;system check&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Enter your name, your email address and a description of your problem, suggestion or question.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 の&lt;a href=&quot;#settings&quot;&gt;設定&lt;/a&gt;と&lt;a href=&quot;#logfile&quot;&gt;ログファイル&lt;/a&gt;を添えて &lt;b&gt;Wendo Software&lt;/b&gt; にメッセージを送信します。先に&lt;a href=&quot;#systemCheck&quot;&gt;システムチェック&lt;/a&gt;を実行することもできます。&lt;/p&gt;&lt;p&gt;お名前、メールアドレス、問題・提案・質問の内容を入力してください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 が予期せず終了しました&lt;/h3&gt;&lt;p&gt;この問題の修正に役立てるため、&lt;b&gt;Wendo Software&lt;/b&gt; にレポートを送信してください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly on %2&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 が %2 に予期せず終了しました&lt;/h3&gt;&lt;p&gt;この問題の修正に役立てるため、&lt;b&gt;Wendo Software&lt;/b&gt; にレポートを送信してください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>Your Message (Optional):</source>
        <translation>メッセージ (任意):</translation>
    </message>
    <message>
        <source>Attach screenshot</source>
        <translation>スクリーンショットを添付</translation>
    </message>
    <message>
        <source>Attach a screenshot of the app&apos;s current state.</source>
        <translation>アプリの現在の状態のスクリーンショットを添付します。</translation>
    </message>
    <message>
        <source>Attach visible audio (max 10s)</source>
        <translation>表示中のオーディオを添付 (最大 10 秒)</translation>
    </message>
    <message>
        <source>Attaches the visible audio range of the current recording (up to 10 seconds).</source>
        <translation>現在の録音の表示中のオーディオ範囲 (最大 10 秒) を添付します。</translation>
    </message>
    <message>
        <source>Attach project file</source>
        <translation>プロジェクトファイルを添付</translation>
    </message>
    <message>
        <source>Attach the current project file (project.xml) describing your edit session.</source>
        <translation>編集セッションを記述した現在のプロジェクトファイル (project.xml) を添付します。</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>アプリを再起動</translation>
    </message>
    <message>
        <source>Restart the app when this window closes.</source>
        <translation>このウィンドウを閉じたらアプリを再起動します。</translation>
    </message>
    <message>
        <source>Start in safe mode (reset settings)</source>
        <translation>セーフモードで起動 (設定をリセット)</translation>
    </message>
    <message>
        <source>For when the app no longer starts: resets most settings and does not reopen the last session&apos;s files.</source>
        <translation>アプリが起動しなくなった場合に: ほとんどの設定をリセットし、前回のセッションのファイルを開き直しません。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation>クラッシュレポートを送信</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>What were you doing when the crash happened?
Optional, but it helps us find the problem faster.</source>
        <translation>クラッシュが起きたとき何をしていましたか?
任意ですが、問題の早期発見に役立ちます。</translation>
    </message>
    <message>
        <source>Send Support Request</source>
        <translation>サポートリクエストを送信</translation>
    </message>
    <message>
        <source>The %1 log file was not found. Run %2, reproduce the problem, then send the request again.</source>
        <translation>%1 のログファイルが見つかりませんでした。%2 を実行して問題を再現してから、もう一度リクエストを送信してください。</translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation>%1 欄が空です。%2 を入力してください。</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>無効な入力</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation>入力したメールアドレスは無効です。有効なメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Support Request Sent</source>
        <translation>サポートリクエストを送信しました</translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation>サポートリクエストは正常に送信されました。ありがとうございました。</translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation>送信エラー</translation>
    </message>
    <message>
        <source>The support request could not be sent. Check your internet connection and try again, or email </source>
        <translation>サポートリクエストを送信できませんでした。インターネット接続を確認してもう一度試すか、次の宛先にメールしてください: </translation>
    </message>
    <message>
        <source>system check</source>
        <translation>システムチェック</translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation>選択範囲の設定</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>周波数:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>周期:</translation>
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
        <translation>基本周波数:</translation>
    </message>
    <message>
        <source>Set Slider Frequency</source>
        <translation>スライダーの周波数を設定</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>音:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>周波数:</translation>
    </message>
</context>
<context>
    <name>SetWindowSizeDialog</name>
    <message>
        <source>Set Window Size</source>
        <translation>ウィンドウサイズの設定</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported, as it is now.</source>
        <translation>書き出す領域の現在のサイズ (ピクセル)。</translation>
    </message>
    <message>
        <source>HD: 1280x720</source>
        <translation>HD: 1280x720</translation>
    </message>
    <message>
        <source>Full HD: 1920x1080</source>
        <translation>フル HD: 1920x1080</translation>
    </message>
    <message>
        <source>4K: 3840x2160</source>
        <translation>4K: 3840x2160</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>カスタム:</translation>
    </message>
    <message>
        <source>Resize to the width and height below.</source>
        <translation>下の幅と高さにサイズを変更します。</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation>幅と高さを入れ替える</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>縦横比:</translation>
    </message>
    <message>
        <source>Width divided by height, such as 1.7778 for 16:9.</source>
        <translation>幅を高さで割った値 (16:9 なら 1.7778 など)。</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>維持</translation>
    </message>
    <message>
        <source>Keep the aspect ratio when the width or height changes: the other one follows.
Entering an aspect ratio ticks this.</source>
        <translation>幅または高さを変えたときに縦横比を保ちます: もう一方が追従します。
縦横比を入力するとこれがオンになります。</translation>
    </message>
    <message>
        <source>Use Current Size</source>
        <translation>現在のサイズを使う</translation>
    </message>
    <message>
        <source>Fill in the current size and its aspect ratio.</source>
        <translation>現在のサイズとその縦横比を入力します。</translation>
    </message>
    <message>
        <source>Fit to Current Size</source>
        <translation>現在のサイズに合わせる</translation>
    </message>
    <message>
        <source>The largest size with this aspect ratio that fits in the current size:
one side stays as it is, the other gets shorter.</source>
        <translation>現在のサイズに収まる、この縦横比の最大サイズ:
一辺はそのままで、もう一辺が短くなります。</translation>
    </message>
    <message>
        <source>Current size: %1 x %2 (aspect ratio %3)</source>
        <translation>現在のサイズ: %1 x %2 (縦横比 %3)</translation>
    </message>
    <message>
        <source>Current size: empty</source>
        <translation>現在のサイズ: 空</translation>
    </message>
</context>
<context>
    <name>SettingsSaveFailure</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>未処理の例外</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2</source>
        <translation>設定を“%1”に保存できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>SliderFileCommands</name>
    <message>
        <source>Export MIDI File</source>
        <translation>MIDI ファイルの書き出し</translation>
    </message>
    <message>
        <source>Note Slider Layout Files (*.tsy);;All Files (*.*)</source>
        <translation>音スライダーのレイアウトファイル (*.tsy);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid *.midi);;All Files (*.*)</source>
        <translation>MIDI ファイル (*.mid *.midi);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>設定を読み込む</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation>ファイル %1 を読み込めませんでした</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save Note Slider Layout</source>
        <translation>音スライダーのレイアウトを保存</translation>
    </message>
    <message>
        <source>Open MIDI File</source>
        <translation>MIDI ファイルを開く</translation>
    </message>
</context>
<context>
    <name>SliderOptionsDialog</name>
    <message>
        <source>Note sliders move in piano-note steps. Hold %1 while dragging to move freely.</source>
        <translation>音スライダーはピアノの半音単位で動きます。%1 を押しながらドラッグすると自由に動かせます。</translation>
    </message>
    <message>
        <source>Show the sliders on the spectrogram and spectrum. Hidden sliders are kept.</source>
        <translation>スペクトログラムとスペクトルにスライダーを表示します。隠したスライダーは保持されます。</translation>
    </message>
    <message>
        <source>Keep the sliders in place on the screen while the recording scrolls, instead of at times in the recording.</source>
        <translation>録音がスクロールしても、スライダーを録音内の時刻ではなく画面上の位置に固定します。</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>音スライダーの数</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>各音スライダーのラベルの横に、最も近いピアノの音とのセント差を表示します。</translation>
    </message>
    <message>
        <source>Show the note name and frequency only on the fundamental and the highest harmonic; the others show their number.</source>
        <translation>音名と周波数は基本音と最も高い倍音にのみ表示し、そのほかには番号を表示します。</translation>
    </message>
    <message>
        <source>Make the sliders in the Analyzer View transparent so the spectrogram shows through.</source>
        <translation>スペクトログラムが透けて見えるよう、解析ビューのスライダーを半透明にします。</translation>
    </message>
    <message>
        <source>Display the frequency of a note slider in Hertz.</source>
        <translation>音スライダーの周波数をヘルツで表示します。</translation>
    </message>
    <message>
        <source>Show only the undertones that are octaves of the fundamental.</source>
        <translation>基本音のオクターブにあたる下方倍音のみを表示します。</translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation>スライダーを動かすときのスナップをすべて無効にします。</translation>
    </message>
    <message>
        <source>Snap moving sliders to the nearest spectral peak at the cursor position.</source>
        <translation>動かしているスライダーをカーソル位置で最も近いスペクトルのピークにスナップします。</translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color.</source>
        <translation>音と音の境界を明るい色で描きます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording. Only for sliders placed on the recording, not for sliders pinned to the screen. The checkboxes below choose which labels play.</source>
        <translation>&lt;b&gt;スライダーの再生&lt;/b&gt;&lt;br/&gt;録音の再生中にスライダーを鳴らします。録音上に置いたスライダーのみが対象で、画面に固定したスライダーは対象外です。下のチェックボックスで鳴らすラベルを選びます。</translation>
    </message>
    <message>
        <source>Clicking the fundamental of a note slider also plays its highest note.</source>
        <translation>音スライダーの基本音をクリックすると、最も高い音も鳴らします。</translation>
    </message>
    <message>
        <source>Play the fundamental during slider playback.</source>
        <translation>スライダーの再生中に基本音を鳴らします。</translation>
    </message>
    <message>
        <source>Play the left half of the sliders on the left channel and the right half on the right.</source>
        <translation>スライダーの左半分を左チャンネル、右半分を右チャンネルで鳴らします。</translation>
    </message>
    <message>
        <source>When one of two views has a single slider, clicking a slider in the other view or a piano key sets its fundamental.</source>
        <translation>2 つのビューの一方にスライダーが 1 つだけのとき、もう一方のビューのスライダーまたは鍵盤の鍵をクリックするとその基本音が設定されます。</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>鍵盤の鍵を押すとアクティブな音スライダーの周波数が設定されます。</translation>
    </message>
</context>
<context>
    <name>SliderOptionsForm</name>
    <message>
        <source>Note Sliders</source>
        <translation>音スライダー</translation>
    </message>
    <message>
        <source>Show sliders</source>
        <translation>スライダーを表示</translation>
    </message>
    <message>
        <source>Fixate sliders on screen</source>
        <translation>スライダーを画面に固定</translation>
    </message>
    <message>
        <source>Number of Note Sliders:</source>
        <translation>音スライダーの数:</translation>
    </message>
    <message>
        <source>Note Slider Labels</source>
        <translation>音スライダーのラベル</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>音名</translation>
    </message>
    <message>
        <source>Hide middle labels</source>
        <translation>中間のラベルを隠す</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>透明度:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Undertone octaves only</source>
        <translation>下方倍音はオクターブのみ</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>スナップ</translation>
    </message>
    <message>
        <source>No snapping</source>
        <translation>スナップなし</translation>
    </message>
    <message>
        <source>Snap to nearest piano note</source>
        <translation>最も近いピアノの音にスナップ</translation>
    </message>
    <message>
        <source>Snap to nearest peak in spectrum</source>
        <translation>スペクトルの最も近いピークにスナップ</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Highlight note borders</source>
        <translation>音の境界を強調表示</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Play sliders during playback</source>
        <translation>再生中にスライダーを鳴らす</translation>
    </message>
    <message>
        <source>Play top labels</source>
        <translation>上のラベルを鳴らす</translation>
    </message>
    <message>
        <source>Play bottom labels</source>
        <translation>下のラベルを鳴らす</translation>
    </message>
    <message>
        <source>Play multiple sliders in stereo</source>
        <translation>複数のスライダーをステレオで鳴らす</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>Set single slider when playing tones in other view</source>
        <translation>ほかのビューで音を鳴らしたとき単一のスライダーを設定</translation>
    </message>
    <message>
        <source>Piano sets active note slider</source>
        <translation>鍵盤でアクティブな音スライダーを設定</translation>
    </message>
</context>
<context>
    <name>SpectrogramPeaksSettings</name>
    <message>
        <source>Peaks</source>
        <translation>ピーク</translation>
    </message>
    <message>
        <source>Display peaks on Spectrogram</source>
        <translation>スペクトログラムにピークを表示</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>Frequency Range:</source>
        <translation>周波数範囲:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Use smoothed curves</source>
        <translation>平滑化曲線を使う</translation>
    </message>
    <message>
        <source>Number of Peaks:</source>
        <translation>ピークの数:</translation>
    </message>
    <message>
        <source>Min Intensity:</source>
        <translation>最小強度:</translation>
    </message>
    <message>
        <source>Mark the strongest spectral peaks of each analysis frame on the Spectrogram.</source>
        <translation>各解析フレームの最も強いスペクトルのピークをスペクトログラムに示します。</translation>
    </message>
    <message>
        <source>Number of strongest spectral peaks to detect per analysis frame.</source>
        <translation>解析フレームごとに検出する最も強いスペクトルのピークの数。</translation>
    </message>
    <message>
        <source>Minimum peak intensity in dB. Spectral peaks below this level are ignored.</source>
        <translation>ピークの最小強度 (dB)。このレベルを下回るスペクトルのピークは無視されます。</translation>
    </message>
    <message>
        <source>Lowest frequency to consider when detecting peaks.</source>
        <translation>ピーク検出で考慮する最低周波数。</translation>
    </message>
    <message>
        <source>Highest frequency to consider when detecting peaks.</source>
        <translation>ピーク検出で考慮する最高周波数。</translation>
    </message>
</context>
<context>
    <name>StringTableQt</name>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>%i channels</source>
        <translation>%i チャンネル</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>%.1f %s remaining (%s)</source>
        <translation>%.1f %s 残り (%s)</translation>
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
        <translation>%d 時間 %d 分</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation>1 時間 %d 分</translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation>%d 分</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 ビット</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 ビット</translation>
    </message>
    <message>
        <source>32 bit integer</source>
        <translation>32 ビット整数</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 ビット浮動小数点</translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation>%s - %s を削除</translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation>%s - %s に切り抜き</translation>
    </message>
    <message>
        <source>Crop segments to initial %s</source>
        <translation>セグメントを最初の %s に切り抜き</translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation>%s - %s を切り取り</translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation>%s - %s をコピー</translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation>%s に貼り付け</translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation>%s - %s に上書き貼り付け</translation>
    </message>
    <message>
        <source>Paste overlay items</source>
        <translation>オーバーレイ項目を貼り付け</translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation>%s - %s を録音</translation>
    </message>
    <message>
        <source>take %d</source>
        <translation>テイク %d</translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation>%s - %s を無音化</translation>
    </message>
    <message>
        <source>Reverse %s - %s</source>
        <translation>%s - %s を逆再生</translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation>%s - %s を正規化</translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation>%s - %s にスペクトルフィルターを適用</translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation>%s - %s をフェードイン</translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation>%s - %s をフェードアウト</translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation>%s に無音を挿入</translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation>%s に生成した音を挿入</translation>
    </message>
    <message>
        <source>Inserting generated sound</source>
        <translation>生成した音を挿入中</translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation>サウンド %d</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>2 つ目のオーディオトラックを追加</translation>
    </message>
    <message>
        <source>Remove added audio track</source>
        <translation>追加したオーディオトラックを削除</translation>
    </message>
    <message>
        <source>Adjust track offset</source>
        <translation>トラックのオフセットを調整</translation>
    </message>
    <message>
        <source>Normalizing sound</source>
        <translation>サウンドを正規化中</translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation>マーカーのテキストを変更</translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation>新しいマーカーを追加</translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation>選択したマーカーを削除</translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation>選択したマーカーを結合</translation>
    </message>
    <message>
        <source>Add markers from selected sliders</source>
        <translation>選択したスライダーからマーカーを追加</translation>
    </message>
    <message>
        <source>Insert note slider</source>
        <translation>音スライダーを挿入</translation>
    </message>
    <message>
        <source>Delete note slider</source>
        <translation>音スライダーを削除</translation>
    </message>
    <message>
        <source>Delete selected note sliders</source>
        <translation>選択した音スライダーを削除</translation>
    </message>
    <message>
        <source>Change note slider frequency</source>
        <translation>音スライダーの周波数を変更</translation>
    </message>
    <message>
        <source>Move note slider</source>
        <translation>音スライダーを移動</translation>
    </message>
    <message>
        <source>Resize note slider</source>
        <translation>音スライダーのサイズを変更</translation>
    </message>
    <message>
        <source>Space note sliders evenly</source>
        <translation>音スライダーを均等に配置</translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation>倍音の数を変更</translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation>下方倍音の数を変更</translation>
    </message>
    <message>
        <source>Create Note Sliders from Analysis</source>
        <translation>解析から音スライダーを作成</translation>
    </message>
    <message>
        <source>Load note slider layout</source>
        <translation>音スライダーのレイアウトを読み込む</translation>
    </message>
    <message>
        <source>Import MIDI file as notes</source>
        <translation>MIDI ファイルを音符として読み込む</translation>
    </message>
    <message>
        <source>Cannot paste between files with different channel counts or sampling rates.</source>
        <translation>チャンネル数やサンプリングレートが異なるファイル間では貼り付けできません。</translation>
    </message>
    <message>
        <source>There is not enough display memory for a window of this size.
Close other applications or lower the screen resolution.</source>
        <translation>このサイズのウィンドウに必要な表示メモリが不足しています。
ほかのアプリケーションを閉じるか、画面の解像度を下げてください。</translation>
    </message>
    <message>
        <source>The target file &quot;%1&quot; could not be created.</source>
        <translation>出力先ファイル &quot;%1&quot; を作成できませんでした。</translation>
    </message>
    <message>
        <source>Access to microphone denied.</source>
        <translation>マイクへのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation>ファイルが大きすぎるため開けません。</translation>
    </message>
    <message>
        <source>Files with more than two channels cannot be opened. Only mono and stereo are supported.</source>
        <translation>3 チャンネル以上のファイルは開けません。モノラルとステレオのみに対応しています。</translation>
    </message>
    <message>
        <source>The file tsyMetaData.db is from an old version of this software and is incompatible with this version.</source>
        <translation>ファイル tsyMetaData.db はこのソフトウェアの古いバージョンのもので、このバージョンとは互換性がありません。</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation>ファイルをメモリに読み込み中</translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation>圧縮ファイルをエンコード中</translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation>再生デバイスがないため再生を開始できません。</translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation>録音デバイスがないため録音できません。</translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation>ビデオをダウンロード中</translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation>ファイルの内容をディスクに書き込み中</translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation>圧縮ファイルをデコード中</translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation>ピークデータを読み込み中</translation>
    </message>
    <message>
        <source>Build pitch cache</source>
        <translation>ピッチキャッシュを構築</translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation>%s-%s / %i-%i Hz; %s</translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation>読み込んだプロファイル</translation>
    </message>
    <message>
        <source>many components</source>
        <translation>多数のコンポーネント</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>周波数目盛り</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>時間のズーム</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>解析ビュー</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>内側のウィンドウレイアウト</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation>すべてのユーザー設定</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>スペクトルのカラーマップ</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>フォントと色</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>スライダーの設定</translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation>スライダーのレイアウト</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>ルーラーとフィルター</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>解析の設定</translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation>基本周波数の範囲</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>統計パネル</translation>
    </message>
    <message>
        <source>Outer Window Layout</source>
        <translation>外側のウィンドウレイアウト</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>ポインターと選択</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>音</translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation>MIDI 入力なし</translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation>MIDI 出力なし</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>ピッチ:</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>カーソル:</translation>
    </message>
    <message>
        <source>Spectrum:</source>
        <translation>スペクトル:</translation>
    </message>
    <message>
        <source>Spectrogram:</source>
        <translation>スペクトログラム:</translation>
    </message>
    <message>
        <source>Spectrum (smoothed):</source>
        <translation>スペクトル (平滑化):</translation>
    </message>
    <message>
        <source>LTAS:</source>
        <translation>LTAS:</translation>
    </message>
    <message>
        <source>LTAS (smoothed):</source>
        <translation>LTAS (平滑化):</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot;:</source>
        <translation>マーカー &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot; (smoothed):</source>
        <translation>マーカー &quot;%1&quot; (平滑化):</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>スペクトルのピーク</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>倍音</translation>
    </message>
    <message>
        <source>Marked Frequencies</source>
        <translation>マークした周波数</translation>
    </message>
    <message>
        <source>Time Position:</source>
        <translation>時間位置:</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt;</source>
        <translation>&lt;strong&gt;選択範囲:&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation>&lt;strong&gt;長さ:&lt;/strong&gt; %.3fs</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation>&lt;strong&gt;周期:&lt;/strong&gt; %.3fs (&lt;strong&gt;周波数:&lt;/strong&gt; %.2f Hz)</translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;</source>
        <translation>長時間平均スペクトル:&lt;br/&gt;&lt;strong&gt;マーカー&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation>惑星の音</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>ミックスしたステレオ</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>左ステレオチャンネル</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>右ステレオチャンネル</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>オーディオ左、EGG 右</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG 左、オーディオ右</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>表示 %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>%1 を録音</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>一時フォルダーを選択</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation>選択した一時フォルダー &apos;%s&apos; は存在しません。
作成しますか?</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation>フォルダー &apos;%s&apos; を作成できませんでした。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation>選択した録音形式はサウンドカードでサポートされていません。
別の形式を選択してください。</translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation>純粋なサイン波</translation>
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
        <translation>ガウス</translation>
    </message>
    <message>
        <source>(%i points per transform)</source>
        <translation>(変換あたり %i ポイント)</translation>
    </message>
    <message>
        <source>%1 ms, %2 samples</source>
        <translation>%1 ms、%2 サンプル</translation>
    </message>
    <message>
        <source>Helmholtz (C2-C,c-c5, Concert A = a1)</source>
        <translation>ヘルムホルツ式 (C2-C,c-c5, 基準音 A = a1)</translation>
    </message>
    <message>
        <source>Scientific (C0-C7, Concert A = A4)</source>
        <translation>国際式 (C0-C7, 基準音 A = A4)</translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation>88 鍵ピアノ (A1-C88, 基準音 A = A49)</translation>
    </message>
    <message>
        <source>Solfège - do re mi fa sol la si</source>
        <translation>ソルフェージュ - do re mi fa sol la si</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation>波形にデシベルを使う</translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation>対称波形を使う</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>目盛り</translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation>目盛りラベルを縦書きにする</translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation>目盛りの単位 (Hz や dB など) のみ表示</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>マーカー</translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation>タイムラインにマーカーの頭部を描く</translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation>スペクトログラムの上にマーカーを表示します。</translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation>初期の時間範囲 (秒)</translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation>固定のタイムライン範囲 (分)</translation>
    </message>
    <message>
        <source>Initial number of note sliders</source>
        <translation>音スライダーの初期数</translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation>タイムラインを上に表示</translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation>スペクトルの背景の線の間隔 (dB)</translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation>正規化スペクトルのデシベル範囲</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation>各テイクの後に無音を挿入 (秒)</translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation>プログラムの起動時に自動で録音を開始</translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation>この分数を過ぎたら録音をクリアしてやり直す</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>信号ジェネレーター</translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation>録音中に信号を再生</translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation>Wave 出力デバイス</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>周波数 (Hz)</translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation>信号の位相比</translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation>カーソルの線</translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation>時間カーソルの線を表示</translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation>再生カーソルの線を表示</translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation>周波数カーソルの線を表示</translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation>強度カーソルの線を表示</translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation>十字線に時間範囲を表示</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>母音図</translation>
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
        <translation>倍音の母音を表示</translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation>オーディオのパフォーマンス</translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation>WASAPI オーディオ API を有効にする</translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation>録音のレイテンシ (ms)</translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation>ファイル再生のレイテンシ (ms)</translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation>フェードイン/アウトの長さ (ms)</translation>
    </message>
    <message>
        <source>Sound Generator</source>
        <translation>サウンドジェネレーター</translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation>再生のレイテンシ (ms)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation>起動時に前回のセッションを開き直す</translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation>キャッシュする非圧縮ファイルの数</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>アップデートを自動で確認</translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation>入力レベルメーター</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>モニタリングを有効にする</translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation>表示範囲 (dB)</translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation>毎秒の最大更新回数</translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation>ピーク履歴 (秒)</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation>歌声の声域を表示</translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation>譜線と音部記号を表示</translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation>セント半径</translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation>すべてのオクターブで繰り返す</translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation>スライダーのラベルにセント差を表示</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>周期とオクターブ</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>オクターブ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>The keyboard shortcut &quot;%1&quot; is already used by &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>キーボードショートカット &quot;%1&quot; はすでに &quot;%2&quot; で使われています。
代わりに &quot;%3&quot; に割り当てますか?</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>ファイルを保存中</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>ファイルを開いています</translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation>スペクトルのピークが見つかりませんでした。</translation>
    </message>
    <message>
        <source>%1 updates / second (%2 ms, %3 samples)</source>
        <translation>%1 更新/秒 (%2 ms、%3 サンプル)</translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation>内蔵ソフトウェアシンセサイザー</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation>EGG の内容を表示するには、チャンネル表示を &quot;L:Audio R:EGG&quot; または &quot;L:EGG R:Audio&quot; に変更してください。</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>Mean Pitch:</source>
        <translation>平均ピッチ:</translation>
    </message>
    <message>
        <source>Mean Pitch at pos:</source>
        <translation>位置の平均ピッチ:</translation>
    </message>
    <message>
        <source>Mean Vibrato Rate:</source>
        <translation>平均ビブラートの速さ:</translation>
    </message>
    <message>
        <source>Mean Vibrato Extent:</source>
        <translation>平均ビブラートの幅:</translation>
    </message>
    <message>
        <source>Vibrato Rate:</source>
        <translation>ビブラートの速さ:</translation>
    </message>
    <message>
        <source>Vibrato Extent:</source>
        <translation>ビブラートの幅:</translation>
    </message>
    <message>
        <source>Vibrato Jitter:</source>
        <translation>ビブラートのジッター:</translation>
    </message>
    <message>
        <source>Vibrato Shimmer</source>
        <translation>ビブラートのシマー</translation>
    </message>
</context>
<context>
    <name>SystemCheckDialog</name>
    <message>
        <source>Checking the devices</source>
        <translation>デバイスを確認中</translation>
    </message>
    <message>
        <source>Recording test %1 of %2</source>
        <translation>録音テスト %1 / %2</translation>
    </message>
    <message>
        <source>System Check</source>
        <translation>システムチェック</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tools that measure how well this computer handles real-time audio and video.&lt;/p&gt;&lt;p&gt;Only needed when technical support asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;このコンピューターがリアルタイムのオーディオとビデオをどの程度処理できるかを測定するツールです。&lt;/p&gt;&lt;p&gt;テクニカルサポートから依頼された場合にのみ必要です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>はじめに</translation>
    </message>
    <message>
        <source>Benchmarks:</source>
        <translation>ベンチマーク:</translation>
    </message>
    <message>
        <source>CPU Benchmark</source>
        <translation>CPU ベンチマーク</translation>
    </message>
    <message>
        <source>Input Devices:</source>
        <translation>入力デバイス:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>Recording Timing</source>
        <translation>録音のタイミング</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Run Tests</source>
        <translation>テストを実行</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>ステレオ</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>Text Viewer</source>
        <translation>テキストビューアー</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation>基本音 &amp;&amp; 倍音</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>変調</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>共鳴</translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation>サウンドを生成</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>プロファイル:</translation>
    </message>
    <message>
        <source>Load a predefined or saved settings profile.</source>
        <translation>既定または保存済みの設定プロファイルを読み込みます。</translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation>保存したプロファイル</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>プロファイルの管理</translation>
    </message>
    <message>
        <source>Reload the last selected profile.</source>
        <translation>最後に選択したプロファイルを再読み込みします。</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>透明度:</translation>
    </message>
    <message>
        <source>Make the Sound Generator transparent.</source>
        <translation>サウンドジェネレーターを半透明にします。</translation>
    </message>
    <message>
        <source>Set the amount of transparency for the Sound Generator.</source>
        <translation>サウンドジェネレーターの透明度を設定します。</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>Specify the duration of the generated sound.</source>
        <translation>生成するサウンドの長さを指定します。</translation>
    </message>
    <message>
        <source>Live playback</source>
        <translation>ライブ再生</translation>
    </message>
    <message>
        <source>Play the sound as soon as it is generated.</source>
        <translation>生成したらすぐにサウンドを再生します。</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Generate the sound and append it to the recording.</source>
        <translation>サウンドを生成して録音の末尾に追加します。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Is read-only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Import / Export…</source>
        <translation>読み込み / 書き出し…</translation>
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
        <translation>&quot;%1&quot; を再読み込み</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation>プロファイル &quot;%1&quot; には現在の共鳴を上書きする共鳴が含まれています。</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>どうしますか?</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>現在のものを保持</translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation>プロファイルから読み込む</translation>
    </message>
    <message>
        <source>Save current settings into a profile</source>
        <translation>現在の設定をプロファイルに保存</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorFundamental</name>
    <message>
        <source>Constant Pitch</source>
        <translation>一定のピッチ</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>単一ステップ</translation>
    </message>
    <message>
        <source>Use note sliders</source>
        <translation>音スライダーを使う</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>長三和音</translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation>長音階</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>短三和音</translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation>短音階</translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation>5 度 + 4 度</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>音程</translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation>スイープ (線形)</translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation>スイープ (対数)</translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation>半音ステップ</translation>
    </message>
    <message>
        <source>Click Track</source>
        <translation>クリックトラック</translation>
    </message>
    <message>
        <source>Match harmonics of current spectrum</source>
        <translation>現在のスペクトルの倍音に合わせる</translation>
    </message>
    <message>
        <source>Resonances are applied</source>
        <translation>共鳴を適用済み</translation>
    </message>
    <message>
        <source>Read the notes from your note sliders into the list below, and use them as the pitch sequence for playback.</source>
        <translation>音スライダーの音を下の一覧に読み込み、再生用のピッチ列として使います。</translation>
    </message>
    <message>
        <source>Fundamental &amp; Overtones</source>
        <translation>基本音と倍音</translation>
    </message>
    <message>
        <source>The waveform the sound is built from.</source>
        <translation>サウンドのもとになる波形。</translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation>ホワイトノイズ (息もれ):</translation>
    </message>
    <message>
        <source>Amount of white noise, for example to simulate a breathy voice.</source>
        <translation>ホワイトノイズの量 (息もれ声のシミュレーションなどに)。</translation>
    </message>
    <message>
        <source>Fundamental:</source>
        <translation>基本周波数:</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>ピッチ</translation>
    </message>
    <message>
        <source>Select the movement of the pitch between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>&lt;b&gt;開始&lt;/b&gt;音と&lt;b&gt;終了&lt;/b&gt;音の間のピッチの動きを選択します。</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>滑らかさ:</translation>
    </message>
    <message>
        <source>How gradually the pitch moves from one note to the next.</source>
        <translation>ある音から次の音へピッチが移る緩やかさ。</translation>
    </message>
    <message>
        <source>Load from Note Sliders</source>
        <translation>音スライダーから読み込む</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>開始に戻る</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; note after reaching the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>&lt;b&gt;終了&lt;/b&gt;音に達したら&lt;b&gt;開始&lt;/b&gt;音に戻ります。</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>最小:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>音:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>周波数:</translation>
    </message>
    <message>
        <source>Set note from which the pitch movement starts.</source>
        <translation>ピッチの動きが始まる音を設定します。</translation>
    </message>
    <message>
        <source>Set the note where the pitch movement ends.</source>
        <translation>ピッチの動きが終わる音を設定します。</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement starts.</source>
        <translation>ピッチの動きが始まる周波数を設定します。</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement ends.</source>
        <translation>ピッチの動きが終わる周波数を設定します。</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>開始と終了を入れ替え</translation>
    </message>
    <message>
        <source>One octave</source>
        <translation>1 オクターブ</translation>
    </message>
    <message>
        <source>The pitch movement spans exactly one octave.</source>
        <translation>ピッチの動きをちょうど 1 オクターブにします。</translation>
    </message>
    <message>
        <source>Add slider for each note</source>
        <translation>音ごとにスライダーを追加</translation>
    </message>
    <message>
        <source>Insert a note slider for each generated note.</source>
        <translation>生成する音ごとに音スライダーを挿入します。</translation>
    </message>
    <message>
        <source>Tempo (Beats per Minute):</source>
        <translation>テンポ (BPM):</translation>
    </message>
    <message>
        <source>Beats per Measure:</source>
        <translation>小節あたりの拍数:</translation>
    </message>
    <message>
        <source>Minimum Click Duration:</source>
        <translation>最小クリック長:</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>倍音</translation>
    </message>
    <message>
        <source>Number of overtones: from 1 (the fundamental only) to all below the maximum frequency.</source>
        <translation>倍音の数: 1 (基本音のみ) から最大周波数未満のすべてまで。</translation>
    </message>
    <message>
        <source>Distance or ratio between successive overtones.</source>
        <translation>隣り合う倍音の間隔または比率。</translation>
    </message>
    <message>
        <source>Intensity change between successive overtones, in dB. 0: all equally loud; negative: higher overtones are quieter.</source>
        <translation>隣り合う倍音間の強度変化 (dB)。0: すべて同じ強さ、負: 高い倍音ほど弱くなります。</translation>
    </message>
    <message>
        <source>Specify the change of intensity (in dB) of successive overtones.</source>
        <translation>隣り合う倍音の強度変化 (dB) を指定します。</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>数:</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>振幅:</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>サイン波</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>ホワイトノイズ</translation>
    </message>
    <message>
        <source>Specify max amount:</source>
        <translation>最大量を指定:</translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation>最大まで</translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation>上限周波数:</translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation>倍音列</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>オクターブ</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>乗数:</translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation>基本音の係数:</translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation>傾き (dB/オクターブ):</translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation>dB/倍音:</translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation>オクターブごとに強度半減</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>フラット</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Strong click:</source>
        <translation>強拍のクリック:</translation>
    </message>
    <message>
        <source>Weak click:</source>
        <translation>弱拍のクリック:</translation>
    </message>
    <message>
        <source>Add overtones up to this frequency (or half the sampling rate, whichever is lower).</source>
        <translation>この周波数 (またはサンプリングレートの半分のいずれか低い方) まで倍音を追加します。</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 2.0 gives octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;係数 2.0 でオクターブになります。&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 1.0 gives the harmonic series.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;係数 1.0 で倍音列になります。&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Create some note sliders, then click &quot;Load from note sliders&quot; to import them.</source>
        <translation>音スライダーを作成してから「音スライダーから読み込む」をクリックして読み込んでください。</translation>
    </message>
    <message>
        <source>Match harmonics</source>
        <translation>倍音に合わせる</translation>
    </message>
    <message>
        <source>To match the harmonics, show the spectrum and place the cursor on a pitch.</source>
        <translation>倍音に合わせるには、スペクトルを表示してカーソルをピッチの上に置いてください。</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Apply modifiers to the pitch of the generated sound.</source>
        <translation>生成するサウンドのピッチに修飾を適用します。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;ピッチ&lt;/b&gt;に&lt;b&gt;不規則性&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;ピッチ&lt;/b&gt;に&lt;b&gt;サイン波&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;ピッチ&lt;/b&gt;に適用する&lt;b&gt;サイン波&lt;/b&gt;の&lt;br/&gt;&lt;b&gt;周波数&lt;/b&gt;に修飾を適用します。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;ピッチ&lt;/b&gt;に適用する&lt;b&gt;サイン波&lt;/b&gt;の&lt;br/&gt;&lt;b&gt;周波数&lt;/b&gt;に&lt;b&gt;グラデーション&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;ピッチ&lt;/b&gt;に適用する&lt;b&gt;サイン波&lt;/b&gt;の&lt;br/&gt;&lt;b&gt;周波数&lt;/b&gt;に&lt;b&gt;不規則性&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;ピッチ&lt;/b&gt;に適用する&lt;b&gt;サイン波&lt;/b&gt;の&lt;br/&gt;&lt;b&gt;周波数&lt;/b&gt;に&lt;b&gt;サイン波&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;ピッチ&lt;/b&gt;に適用する&lt;b&gt;サイン波&lt;/b&gt;の&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;に修飾を適用します。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;ピッチ&lt;/b&gt;に適用する&lt;b&gt;サイン波&lt;/b&gt;の&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;に&lt;b&gt;グラデーション&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;ピッチ&lt;/b&gt;に適用する&lt;b&gt;サイン波&lt;/b&gt;の&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;に&lt;b&gt;不規則性&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;ピッチ&lt;/b&gt;に適用する&lt;b&gt;サイン波&lt;/b&gt;の&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;に&lt;b&gt;サイン波&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>How the volume of the generated sound is normalized.</source>
        <translation>生成するサウンドの音量の正規化方法。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;音量&lt;/b&gt;に&lt;b&gt;グラデーション&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;音量&lt;/b&gt;に&lt;b&gt;不規則性&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;音量&lt;/b&gt;に&lt;b&gt;サイン波&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;音量&lt;/b&gt;に適用する&lt;b&gt;サイン波&lt;/b&gt;の&lt;br/&gt;&lt;b&gt;周波数&lt;/b&gt;に修飾を適用します。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;音量&lt;/b&gt;に適用する&lt;b&gt;サイン波&lt;/b&gt;の&lt;br/&gt;&lt;b&gt;周波数&lt;/b&gt;に&lt;b&gt;グラデーション&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;音量&lt;/b&gt;に適用する&lt;b&gt;サイン波&lt;/b&gt;の&lt;br/&gt;&lt;b&gt;周波数&lt;/b&gt;に&lt;b&gt;不規則性&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;音量&lt;/b&gt;に適用する&lt;b&gt;サイン波&lt;/b&gt;の&lt;br/&gt;&lt;b&gt;周波数&lt;/b&gt;に&lt;b&gt;サイン波&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;音量&lt;/b&gt;に適用する&lt;b&gt;サイン波&lt;/b&gt;の&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;に修飾を適用します。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;音量&lt;/b&gt;に適用する&lt;b&gt;サイン波&lt;/b&gt;の&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;に&lt;b&gt;グラデーション&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;音量&lt;/b&gt;に適用する&lt;b&gt;サイン波&lt;/b&gt;の&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;に&lt;b&gt;不規則性&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;音量&lt;/b&gt;に適用する&lt;b&gt;サイン波&lt;/b&gt;の&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;に&lt;b&gt;サイン波&lt;/b&gt;を適用します。</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation>ベル曲線</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>階段</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>変調</translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation>修飾:</translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation>すべてのチェックを外す</translation>
    </message>
    <message>
        <source>Check a modifier to apply it to the generated sound, and select it to change its settings.</source>
        <translation>修飾をチェックすると生成するサウンドに適用され、選択すると設定を変更できます。</translation>
    </message>
    <message>
        <source>Frequency of the generated coherent noise.</source>
        <translation>生成するコヒーレントノイズの周波数。</translation>
    </message>
    <message>
        <source>Maximum change caused by the noise: in cents for a frequency (1 octave = 1200 cents), in percent for an amplitude.</source>
        <translation>ノイズによる最大変化量: 周波数ではセント (1 オクターブ = 1200 セント)、振幅ではパーセント。</translation>
    </message>
    <message>
        <source>Number of overtones of the noise, for example to combine low and high frequency noise.</source>
        <translation>ノイズの倍音の数 (低周波と高周波のノイズを組み合わせる場合など)。</translation>
    </message>
    <message>
        <source>Frequency ratio of successive overtones, like &lt;b&gt;multiply by&lt;/b&gt; for the fundamental.</source>
        <translation>隣り合う倍音の周波数比。基本音の&lt;b&gt;乗数&lt;/b&gt;と同様です。</translation>
    </message>
    <message>
        <source>Intensity change from one noise overtone to the next, in dB, like &lt;b&gt;dB / Overtone&lt;/b&gt; for the fundamental.</source>
        <translation>ノイズの倍音間の強度変化 (dB)。基本音の &lt;b&gt;dB / 倍音&lt;/b&gt;と同様です。</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>周波数:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>範囲:</translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation>倍音:</translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation>ラクナリティ:</translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation>dB 差:</translation>
    </message>
    <message>
        <source>Frequency of the generated sine wave.</source>
        <translation>生成するサイン波の周波数。</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>振幅:</translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; values.</source>
        <translation>&lt;b&gt;開始&lt;/b&gt;値と&lt;b&gt;終了&lt;/b&gt;値の間のグラデーション曲線の動きを選択します。</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>開始に戻る</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; value after reaching the &lt;b&gt;to&lt;/b&gt; value.</source>
        <translation>&lt;b&gt;終了&lt;/b&gt;値に達したら&lt;b&gt;開始&lt;/b&gt;値に戻ります。</translation>
    </message>
    <message>
        <source>Lin (%)</source>
        <translation>線形 (%)</translation>
    </message>
    <message>
        <source>Linear: percent of the value; 100% leaves it unchanged.</source>
        <translation>線形: 値に対するパーセント。100% で変化なし。</translation>
    </message>
    <message>
        <source>Logarithmic: dB for the volume, cents for a frequency.</source>
        <translation>対数: 音量では dB、周波数ではセント。</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve starts.</source>
        <translation>グラデーション曲線が始まる値を設定します。</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve ends.</source>
        <translation>グラデーション曲線が終わる値を設定します。</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>開始と終了を入れ替え</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>ステップ数:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>The size of each step, in the unit of &lt;b&gt;from&lt;/b&gt; and &lt;b&gt;to&lt;/b&gt;.</source>
        <translation>各ステップの大きさ (&lt;b&gt;開始&lt;/b&gt;と&lt;b&gt;終了&lt;/b&gt;の単位)。</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>倍率:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>最小:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Effective Range:</source>
        <translation>有効範囲:</translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation>共鳴フィルターの前に正規化</translation>
    </message>
    <message>
        <source>Compare resonance settings by their relative strength. Start with a low level, such as -40 dB, to avoid clipping.</source>
        <translation>共鳴の設定を相対的な強さで比較します。クリップを避けるため、-40 dB などの低いレベルから始めてください。</translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation>共鳴フィルターの後に正規化</translation>
    </message>
    <message>
        <source>Don&apos;t normalize</source>
        <translation>正規化しない</translation>
    </message>
    <message>
        <source>Target level of the normalization, in dB.</source>
        <translation>正規化の目標レベル (dB)。</translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation>ダイナミックレンジを圧縮</translation>
    </message>
    <message>
        <source>Normalize the volume over the interval below.</source>
        <translation>下の間隔で音量を正規化します。</translation>
    </message>
    <message>
        <source>Time over which the volume is normalized: short flattens the volume, long keeps the dynamics.</source>
        <translation>音量を正規化する時間: 短いと音量が平坦になり、長いと強弱が保たれます。</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>レベル:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>Frequency (Pitch)</source>
        <translation>周波数 (ピッチ)</translation>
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
        <translation>サイン波</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>振幅</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>How far the frequency goes up and down, in cents (1 octave = 1200 cents).</source>
        <translation>周波数の上下幅 (セント、1 オクターブ = 1200 セント)。</translation>
    </message>
    <message>
        <source>How far the volume goes up and down, in dB.</source>
        <translation>音量の上下幅 (dB)。</translation>
    </message>
    <message>
        <source>How far the amplitude goes up and down, in percent.</source>
        <translation>振幅の上下幅 (パーセント)。</translation>
    </message>
    <message>
        <source>Steps (from pitch):</source>
        <translation>ステップ数 (ピッチから):</translation>
    </message>
    <message>
        <source>Number of steps is determined by the Fundamental Pitch Type.</source>
        <translation>ステップ数は基本ピッチの種類で決まります。</translation>
    </message>
    <message>
        <source>Number of discrete steps in the gradient.</source>
        <translation>グラデーションの離散ステップ数。</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>セント</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>log (%1)</source>
        <translation>対数 (%1)</translation>
    </message>
    <message>
        <source>%1 dB to %2 dB</source>
        <translation>%1 dB ～ %2 dB</translation>
    </message>
    <message>
        <source>%1 cent to %2 cent</source>
        <translation>%1 セント ～ %2 セント</translation>
    </message>
    <message>
        <source>(%1 Hz to %2 Hz)</source>
        <translation>(%1 Hz ～ %2 Hz)</translation>
    </message>
    <message>
        <source>%1% to %2%</source>
        <translation>%1% ～ %2%</translation>
    </message>
    <message>
        <source>(%1 to %2 dB)</source>
        <translation>(%1 ～ %2 dB)</translation>
    </message>
    <message>
        <source>(%1 cent to %2 cent)</source>
        <translation>(%1 セント ～ %2 セント)</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorProfiles</name>
    <message>
        <source>Imported the profile &quot;%1&quot;.</source>
        <translation>プロファイル &quot;%1&quot; を読み込みました。</translation>
    </message>
    <message>
        <source>Imported %1 profiles.</source>
        <translation>%1 個のプロファイルを読み込みました。</translation>
    </message>
    <message>
        <source>%1 items were skipped because they already exist.</source>
        <translation>%1 個の項目はすでに存在するためスキップしました。</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>エラー:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Generator Profiles</source>
        <translation>ジェネレーターのプロファイル</translation>
    </message>
    <message>
        <source>Import profiles from a file.</source>
        <translation>ファイルからプロファイルを読み込みます。</translation>
    </message>
    <message>
        <source>Export selected profiles to a file.</source>
        <translation>選択したプロファイルをファイルに書き出します。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>このダイアログのオンラインマニュアルを開きます。</translation>
    </message>
    <message>
        <source>Selected: &quot;%1&quot;</source>
        <translation>選択: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>%1 個の項目を選択</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>項目が選択されていません</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Delete selected %1 profiles?</source>
        <translation>選択した %1 個のプロファイルを削除しますか?</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; を削除しますか?</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>ファイルに書き出す</translation>
    </message>
    <message>
        <source>Export Profiles</source>
        <translation>プロファイルの書き出し</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>ファイルを読み込む</translation>
    </message>
    <message>
        <source>Profile Import</source>
        <translation>プロファイルの読み込み</translation>
    </message>
    <message>
        <source>No profiles were imported. The file may have been invalid or empty.</source>
        <translation>プロファイルは読み込まれませんでした。ファイルが無効または空の可能性があります。</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorResonances</name>
    <message>
        <source>&lt;p&gt;To create resonance path nodes, click the %1 icon, then the &lt;b&gt;Vowel Chart&lt;/b&gt;. Click a node to set its resonances.&lt;/p&gt;</source>
        <translation>&lt;p&gt;共鳴パスのノードを作成するには、%1 アイコンをクリックしてから&lt;b&gt;母音図&lt;/b&gt;をクリックします。ノードをクリックするとその共鳴を設定できます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Match smoothed spectrum</source>
        <translation>平滑化したスペクトルに合わせる</translation>
    </message>
    <message>
        <source>Load default resonances</source>
        <translation>既定の共鳴を読み込む</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>帯域幅をリセット</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>ゲインをリセット</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>共鳴</translation>
    </message>
    <message>
        <source>Apply resonances</source>
        <translation>共鳴を適用</translation>
    </message>
    <message>
        <source>Filter the generated sound through these resonances.</source>
        <translation>生成したサウンドをこれらの共鳴でフィルターします。</translation>
    </message>
    <message>
        <source>Show Vowel Chart</source>
        <translation>母音図を表示</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>選択:</translation>
    </message>
    <message>
        <source>(5.0 s)</source>
        <translation>(5.0 秒)</translation>
    </message>
    <message>
        <source>Transition Smoothness:</source>
        <translation>遷移の滑らかさ:</translation>
    </message>
    <message>
        <source>How gradually the resonances change from this node to the next.</source>
        <translation>このノードから次のノードへ共鳴が変わる緩やかさ。</translation>
    </message>
    <message>
        <source>Load Pitch Steps</source>
        <translation>ピッチステップを読み込む</translation>
    </message>
    <message>
        <source>Show resonance curve</source>
        <translation>共鳴曲線を表示</translation>
    </message>
    <message>
        <source>Show rulers for the resonances on the Frequency Scale; drag them to change the resonances.</source>
        <translation>周波数目盛りに共鳴のルーラーを表示します。ドラッグすると共鳴を変更できます。</translation>
    </message>
    <message>
        <source>Manage Resonances</source>
        <translation>共鳴の管理</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>To use this button, select a stepwise fundamental pitch type.</source>
        <translation>このボタンを使うには、段階的な基本ピッチの種類を選択してください。</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorSettings</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>サンプリングレート:</translation>
    </message>
    <message>
        <source>Resonance Intensity Scale</source>
        <translation>共鳴の強度目盛り</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>上限:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>範囲:</translation>
    </message>
</context>
<context>
    <name>TrackpadDialog</name>
    <message>
        <source>Zoom the axis you pinch along: horizontal for time, vertical for frequency, diagonal for both.</source>
        <translation>ピンチした方向の軸をズームします: 横は時間、縦は周波数、斜めは両方。</translation>
    </message>
    <message>
        <source>Ignore the pinch direction and zoom the primary axis, like the mouse wheel.</source>
        <translation>ピンチの方向を無視し、マウスホイールと同様に主軸をズームします。</translation>
    </message>
    <message>
        <source>While pinching or scrolling, show an arrow over the view that names what the gesture changes.</source>
        <translation>ピンチやスクロールの間、ジェスチャーで何が変わるかを示す矢印をビューの上に表示します。</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pinch sensitivity: %1%</source>
        <translation>ピンチの感度: %1%</translation>
    </message>
    <message>
        <source>Zoom the axis you pinch along</source>
        <translation>ピンチした方向の軸をズーム</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: a horizontal pinch then zooms the vertical axis, and a vertical pinch the horizontal one.</source>
        <translation>%1 を押しながらピンチすると、もう一方の軸をズームします: 横のピンチで縦軸、縦のピンチで横軸をズームします。</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>主軸をズーム</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: frequency on the spectrogram, intensity on the spectrum.</source>
        <translation>%1 を押しながらピンチすると、もう一方の軸をズームします: スペクトログラムでは周波数、スペクトルでは強度。</translation>
    </message>
</context>
<context>
    <name>TrackpadForm</name>
    <message>
        <source>Trackpad</source>
        <translation>トラックパッド</translation>
    </message>
    <message>
        <source>Pinch to Zoom</source>
        <translation>ピンチでズーム</translation>
    </message>
    <message>
        <source>Pinch to zoom is turned off in System Settings › Trackpad › Scroll &amp; Zoom, so pinching has no effect here.</source>
        <translation>システム設定 › トラックパッド › スクロールとズーム でピンチによるズームがオフになっているため、ここではピンチは効果がありません。</translation>
    </message>
    <message>
        <source>Directional pinch</source>
        <translation>方向別のピンチ</translation>
    </message>
    <message>
        <source>distinguish vertical, horizontal, and diagonal pinch</source>
        <translation>縦、横、斜めのピンチを区別</translation>
    </message>
    <message>
        <source>Simple pinch</source>
        <translation>シンプルなピンチ</translation>
    </message>
    <message>
        <source>any pinch zooms the primary axis</source>
        <translation>どの方向のピンチでも主軸をズーム</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>修飾キー</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>ピンチ</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(修飾キーなし)</translation>
    </message>
    <message>
        <source>Zoom the other axis</source>
        <translation>もう一方の軸をズーム</translation>
    </message>
    <message>
        <source>Gesture Help</source>
        <translation>ジェスチャーヘルプ</translation>
    </message>
    <message>
        <source>Show help overlay</source>
        <translation>ヘルプのオーバーレイを表示</translation>
    </message>
    <message>
        <source>(also on the Help menu)</source>
        <translation>(ヘルプメニューにもあります)</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
</context>
<context>
    <name>TrevalonGraphView</name>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation>選択したファイルは読み取り専用のため変更できません。
別の名前を選んでください。</translation>
    </message>
    <message>
        <source>Saving as a Project</source>
        <translation>プロジェクトとして保存</translation>
    </message>
    <message>
        <source>Your edits are kept in a project, so your original file stays untouched and you can keep editing.</source>
        <translation>編集内容はプロジェクトに保存されるため、元のファイルはそのままで、編集を続けられます。</translation>
    </message>
    <message>
        <source>To create a finished video file you can share, use the Export Video command.</source>
        <translation>共有できる完成したビデオファイルを作成するには、「ビデオを書き出す」コマンドを使ってください。</translation>
    </message>
    <message>
        <source>To create a finished audio file you can share, use the Export Audio command.</source>
        <translation>共有できる完成したオーディオファイルを作成するには、「オーディオを書き出す」コマンドを使ってください。</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - 非圧縮 (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - 可逆圧縮 (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - 非可逆圧縮 (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - 非可逆圧縮 (*.ogg *.oga)</translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message numerus="yes">
        <source>Redo %n action(s)</source>
        <translation>
            <numerusform>%n 個の操作をやり直す</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo %n action(s)</source>
        <translation>
            <numerusform>%n 個の操作を元に戻す</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>You are up to date: no newer version is available.</source>
        <translation>最新の状態です: 新しいバージョンはありません。</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>バージョン %1 が利用可能です。今すぐダウンロードしますか?</translation>
    </message>
</context>
<context>
    <name>UserContentTranslator</name>
    <message>
        <source>01 Sine Wave</source>
        <translation>01 サイン波</translation>
    </message>
    <message>
        <source>02a Sawtooth Wave</source>
        <translation>02a ノコギリ波</translation>
    </message>
    <message>
        <source>02b Smooth Sawtooth Wave</source>
        <translation>02b 滑らかなノコギリ波</translation>
    </message>
    <message>
        <source>03 Impulse Train</source>
        <translation>03 インパルス列</translation>
    </message>
    <message>
        <source>04 Square Wave</source>
        <translation>04 矩形波</translation>
    </message>
    <message>
        <source>05 Stepped Intensity Scale</source>
        <translation>05 段階的な強度スケール</translation>
    </message>
    <message>
        <source>1 Minimal Toolbar</source>
        <translation>1 最小限のツールバー</translation>
    </message>
    <message>
        <source>1.Resonance Frequency</source>
        <translation>第 1 共鳴周波数</translation>
    </message>
    <message>
        <source>2 Single Row Toolbar</source>
        <translation>2 1 行のツールバー</translation>
    </message>
    <message>
        <source>2.Resonance Frequency</source>
        <translation>第 2 共鳴周波数</translation>
    </message>
    <message>
        <source>3 Standard Toolbar</source>
        <translation>3 標準ツールバー</translation>
    </message>
    <message>
        <source>3.Resonance Frequency</source>
        <translation>第 3 共鳴周波数</translation>
    </message>
    <message>
        <source>4 Full Toolbar</source>
        <translation>4 フルツールバー</translation>
    </message>
    <message>
        <source>All Planetary Tones</source>
        <translation>すべての惑星の音</translation>
    </message>
    <message>
        <source>All harmonics have same intensity, to simulate Vocal Fry</source>
        <translation>ボーカルフライを模して、すべての倍音を同じ強度にします</translation>
    </message>
    <message>
        <source>All toolbars and buttons shown</source>
        <translation>すべてのツールバーとボタンを表示</translation>
    </message>
    <message>
        <source>Alpha Waves</source>
        <translation>アルファ波</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>アルト</translation>
    </message>
    <message>
        <source>American vowels</source>
        <translation>アメリカ英語の母音</translation>
    </message>
    <message>
        <source>Analyze non-harmonic sounds with highest frequency accuracy (Ultra-Narrowband)</source>
        <translation>非倍音の音を最高の周波数精度で解析 (超狭帯域)</translation>
    </message>
    <message>
        <source>Analyze the singing voice with a narrowband spectrum to show the harmonics</source>
        <translation>倍音が見えるよう、歌声を狭帯域スペクトルで解析</translation>
    </message>
    <message>
        <source>Apsides Rotation</source>
        <translation>近点の回転</translation>
    </message>
    <message>
        <source>Basic Waveforms</source>
        <translation>基本波形</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>バス</translation>
    </message>
    <message>
        <source>Bio-Rhythm Body</source>
        <translation>バイオリズム (身体)</translation>
    </message>
    <message>
        <source>Bio-Rhythm Soul</source>
        <translation>バイオリズム (心)</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>白黒</translation>
    </message>
    <message>
        <source>Black on White Background</source>
        <translation>白背景に黒</translation>
    </message>
    <message>
        <source>Black on White Background 2</source>
        <translation>白背景に黒 2</translation>
    </message>
    <message>
        <source>Blue-Dark Orange</source>
        <translation>青-濃いオレンジ</translation>
    </message>
    <message>
        <source>Blue-Green</source>
        <translation>青-緑</translation>
    </message>
    <message>
        <source>Blue-Orange</source>
        <translation>青-オレンジ</translation>
    </message>
    <message>
        <source>Broadband spectrum with very high temporal resolution that emphasizes glottal cycles and formants</source>
        <translation>声門周期とフォルマントを強調する、非常に高い時間分解能の広帯域スペクトル</translation>
    </message>
    <message>
        <source>Brown-Blue</source>
        <translation>茶-青</translation>
    </message>
    <message>
        <source>C2-C8 / 65-4186 Hz, log</source>
        <translation>C2-C8 / 65-4186 Hz、対数</translation>
    </message>
    <message>
        <source>CMRMap</source>
        <translation>CMRMap</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>チェリー</translation>
    </message>
    <message>
        <source>Chiron</source>
        <translation>キロン</translation>
    </message>
    <message>
        <source>Continuous tone with slight vibrato</source>
        <translation>わずかなビブラートのある持続音</translation>
    </message>
    <message>
        <source>Culmination Period</source>
        <translation>南中周期</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>濃いオレンジ</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>既定の設定</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>イルカ</translation>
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
        <translation>地球の音</translation>
    </message>
    <message>
        <source>Earth: Platonic Year</source>
        <translation>地球: プラトン年</translation>
    </message>
    <message>
        <source>Earth: Sideric Day</source>
        <translation>地球: 恒星日</translation>
    </message>
    <message>
        <source>Earth: Sideric Year (OM)</source>
        <translation>地球: 恒星年 (OM)</translation>
    </message>
    <message>
        <source>Earth: Synodic Day</source>
        <translation>地球: 朔望日</translation>
    </message>
    <message>
        <source>Earth: Tropical Year</source>
        <translation>地球: 太陽年</translation>
    </message>
    <message>
        <source>Empty vowel chart</source>
        <translation>空の母音図</translation>
    </message>
    <message>
        <source>Eros</source>
        <translation>エロス</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>工場出荷時の設定</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女声</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>炎</translation>
    </message>
    <message>
        <source>French vowels</source>
        <translation>フランス語の母音</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>フル</translation>
    </message>
    <message>
        <source>Geomagnetic Field</source>
        <translation>地磁気</translation>
    </message>
    <message>
        <source>German vowels</source>
        <translation>ドイツ語の母音</translation>
    </message>
    <message>
        <source>Gongs / Singing Bowls</source>
        <translation>ゴング / シンギングボウル</translation>
    </message>
    <message>
        <source>Grey-Blue</source>
        <translation>灰-青</translation>
    </message>
    <message>
        <source>High clarity threshold for analyzing speech</source>
        <translation>話声の解析用の高い明瞭度しきい値</translation>
    </message>
    <message>
        <source>Hopi Heart Tone</source>
        <translation>ホピの心臓の音</translation>
    </message>
    <message>
        <source>Hydrogen Gamma</source>
        <translation>水素ガンマ</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Inferno</translation>
    </message>
    <message>
        <source>Infinite harmonics with -6 dB per overtone</source>
        <translation>倍音ごとに -6 dB の無限の倍音</translation>
    </message>
    <message>
        <source>Infinite harmonics with half intensity per octave</source>
        <translation>オクターブごとに強度が半減する無限の倍音</translation>
    </message>
    <message>
        <source>Italian vowels</source>
        <translation>イタリア語の母音</translation>
    </message>
    <message>
        <source>Japanese vowels</source>
        <translation>日本語の母音</translation>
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
        <translation>地球の音のみ</translation>
    </message>
    <message>
        <source>Just the moon tones</source>
        <translation>月の音のみ</translation>
    </message>
    <message>
        <source>L/R/J-Technique</source>
        <translation>L/R/J テクニック</translation>
    </message>
    <message>
        <source>Lilith</source>
        <translation>リリス</translation>
    </message>
    <message>
        <source>Linear frequency scale and horizontal spectrum</source>
        <translation>線形の周波数目盛りと横のスペクトル</translation>
    </message>
    <message>
        <source>Logarithmic frequency scale and vertical spectrum</source>
        <translation>対数の周波数目盛りと縦のスペクトル</translation>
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
        <translation>長三和音</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男声</translation>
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
        <translation>メトン周期</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>最小限</translation>
    </message>
    <message>
        <source>Minimalistic toolbar with very few buttons</source>
        <translation>ボタンがごく少ない最小限のツールバー</translation>
    </message>
    <message>
        <source>Minor triad (female)</source>
        <translation>短三和音 (女声)</translation>
    </message>
    <message>
        <source>Minor triad (male)</source>
        <translation>短三和音 (男声)</translation>
    </message>
    <message>
        <source>Moon Knot</source>
        <translation>月の交点</translation>
    </message>
    <message>
        <source>Moon Tones</source>
        <translation>月の音</translation>
    </message>
    <message>
        <source>Moon: Apsides Rotation</source>
        <translation>月: 近点の回転</translation>
    </message>
    <message>
        <source>Moon: Culmination Period</source>
        <translation>月: 南中周期</translation>
    </message>
    <message>
        <source>Moon: Metonic Cycle</source>
        <translation>月: メトン周期</translation>
    </message>
    <message>
        <source>Moon: Saros Period</source>
        <translation>月: サロス周期</translation>
    </message>
    <message>
        <source>Moon: Sideric Month</source>
        <translation>月: 恒星月</translation>
    </message>
    <message>
        <source>Moon: Synodic Month</source>
        <translation>月: 朔望月</translation>
    </message>
    <message>
        <source>Moving second resonance across harmonic scale</source>
        <translation>倍音列に沿って移動する第 2 共鳴</translation>
    </message>
    <message>
        <source>NG-Techn.</source>
        <translation>NG テクニック</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>海王星</translation>
    </message>
    <message>
        <source>OneLine</source>
        <translation>1 行</translation>
    </message>
    <message>
        <source>Overtones</source>
        <translation>倍音</translation>
    </message>
    <message>
        <source>Planetary Tones</source>
        <translation>惑星の音</translation>
    </message>
    <message>
        <source>Planetary Tones (extended)</source>
        <translation>惑星の音 (拡張)</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Platonic Year</source>
        <translation>プラトン年</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>冥王星</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Quickstart</source>
        <translation>クイックスタート</translation>
    </message>
    <message>
        <source>Quickstart Toolbar</source>
        <translation>クイックスタートツールバー</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>レインボー</translation>
    </message>
    <message>
        <source>Rainbow2</source>
        <translation>レインボー 2</translation>
    </message>
    <message>
        <source>Reduced toolbar that fits in one row of buttons</source>
        <translation>ボタン 1 行に収まる簡略化したツールバー</translation>
    </message>
    <message>
        <source>Reset everything to standard settings</source>
        <translation>すべてを標準の設定に戻す</translation>
    </message>
    <message>
        <source>SATB</source>
        <translation>SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges</source>
        <translation>SATB の声域</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones</source>
        <translation>SATB の声域と歌える倍音</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones by technique</source>
        <translation>SATB の声域とテクニック別の歌える倍音</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singable overtones</source>
        <translation>SATB の声域、共鳴周波数、歌える倍音</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singer&apos;s formant</source>
        <translation>SATB の声域、共鳴周波数、歌手のフォルマント</translation>
    </message>
    <message>
        <source>SATB+Overtones by Technique</source>
        <translation>SATB + テクニック別の倍音</translation>
    </message>
    <message>
        <source>SATB+Resonances</source>
        <translation>SATB + 共鳴</translation>
    </message>
    <message>
        <source>SATB+Resonances+Overtones</source>
        <translation>SATB + 共鳴 + 倍音</translation>
    </message>
    <message>
        <source>Saros Period</source>
        <translation>サロス周期</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>土星</translation>
    </message>
    <message>
        <source>Scale with 6 dB of intensity increase per step</source>
        <translation>1 ステップごとに強度が 6 dB 上がるスケール</translation>
    </message>
    <message>
        <source>Schumann Resonance</source>
        <translation>シューマン共振</translation>
    </message>
    <message>
        <source>Settings for the Quickstart Tutorial</source>
        <translation>クイックスタートチュートリアルの設定</translation>
    </message>
    <message>
        <source>Sideric Day</source>
        <translation>恒星日</translation>
    </message>
    <message>
        <source>Sideric Month</source>
        <translation>恒星月</translation>
    </message>
    <message>
        <source>Sideric Year</source>
        <translation>恒星年</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>Singable Overtones</source>
        <translation>歌える倍音</translation>
    </message>
    <message>
        <source>Singer&apos;s Formant</source>
        <translation>歌手のフォルマント</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>歌唱</translation>
    </message>
    <message>
        <source>Singing - Narrowband</source>
        <translation>歌唱 - 狭帯域</translation>
    </message>
    <message>
        <source>Singing Voice Ranges</source>
        <translation>歌声の声域</translation>
    </message>
    <message>
        <source>Single sine wave with no harmonics</source>
        <translation>倍音のない単一のサイン波</translation>
    </message>
    <message>
        <source>Slow ascending pitch</source>
        <translation>ゆっくり上昇するピッチ</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>ソプラノ</translation>
    </message>
    <message>
        <source>Speaking Voice Ranges</source>
        <translation>話声の声域</translation>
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
        <translation>話声</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Frequency Range</source>
        <translation>標準の周波数範囲</translation>
    </message>
    <message>
        <source>Standard Time Zoom</source>
        <translation>標準の時間ズーム</translation>
    </message>
    <message>
        <source>Standard Toolbar, Window Layout, and Analyzer Settings</source>
        <translation>標準のツールバー、ウィンドウレイアウト、解析の設定</translation>
    </message>
    <message>
        <source>Steady tone</source>
        <translation>持続音</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太陽</translation>
    </message>
    <message>
        <source>Swedish vowels</source>
        <translation>スウェーデン語の母音</translation>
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
        <translation>温度</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>温度 2</translation>
    </message>
    <message>
        <source>Temperature3</source>
        <translation>温度 3</translation>
    </message>
    <message>
        <source>Temperature4</source>
        <translation>温度 4</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>テノール</translation>
    </message>
    <message>
        <source>Theta Waves</source>
        <translation>シータ波</translation>
    </message>
    <message>
        <source>Toolbar with most common buttons. Uses two rows.</source>
        <translation>よく使うボタンを備えた 2 行のツールバー。</translation>
    </message>
    <message>
        <source>Tropical Year</source>
        <translation>太陽年</translation>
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
        <translation>表示時間範囲 10.0 秒</translation>
    </message>
    <message>
        <source>Tonaspect</source>
        <translation>Tonaspect</translation>
    </message>
    <message>
        <source>Tonaspect Lin Layout</source>
        <translation>Tonaspect 線形レイアウト</translation>
    </message>
    <message>
        <source>Tonaspect Log Layout</source>
        <translation>Tonaspect 対数レイアウト</translation>
    </message>
    <message>
        <source>Tonaspect Video</source>
        <translation>Tonaspect Video</translation>
    </message>
    <message>
        <source>Voice - Broadband</source>
        <translation>声 - 広帯域</translation>
    </message>
    <message>
        <source>Vowel Sequence</source>
        <translation>母音の連続</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>白背景</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>ウィンドウレイアウト</translation>
    </message>
    <message>
        <source>You - Oui</source>
        <translation>You - Oui</translation>
    </message>
    <message>
        <source>ascending scale with continuous pitch</source>
        <translation>連続したピッチの上行音階</translation>
    </message>
    <message>
        <source>de - female</source>
        <translation>de - 女声</translation>
    </message>
    <message>
        <source>de - male</source>
        <translation>de - 男声</translation>
    </message>
    <message>
        <source>evenly spaced articulatory IPA symbols</source>
        <translation>等間隔に並べた調音の IPA 記号</translation>
    </message>
    <message>
        <source>ja - female</source>
        <translation>ja - 女声</translation>
    </message>
    <message>
        <source>no vowels</source>
        <translation>母音なし</translation>
    </message>
    <message>
        <source>singing major triad</source>
        <translation>長三和音を歌う</translation>
    </message>
    <message>
        <source>singing minor triad with a female voice</source>
        <translation>女声で短三和音を歌う</translation>
    </message>
    <message>
        <source>singing minor triad with a male voice</source>
        <translation>男声で短三和音を歌う</translation>
    </message>
    <message>
        <source>singing vowels with vibrato</source>
        <translation>ビブラート付きで母音を歌う</translation>
    </message>
    <message>
        <source>us - children</source>
        <translation>us - 子ども</translation>
    </message>
    <message>
        <source>us - female</source>
        <translation>us - 女声</translation>
    </message>
    <message>
        <source>us - male</source>
        <translation>us - 男声</translation>
    </message>
    <message>
        <source>after Bellaune-Tormis</source>
        <translation>Bellaune-Tormis による</translation>
    </message>
    <message>
        <source>after Brenkel</source>
        <translation>Brenkel による</translation>
    </message>
    <message>
        <source>after Carvey</source>
        <translation>Carvey による</translation>
    </message>
    <message>
        <source>after Duclerc</source>
        <translation>Duclerc による</translation>
    </message>
    <message>
        <source>after Ekvall</source>
        <translation>Ekvall による</translation>
    </message>
    <message>
        <source>after Lam Quoc Vien</source>
        <translation>Lam Quoc Vien による</translation>
    </message>
    <message>
        <source>after Ludmoss</source>
        <translation>Ludmoss による</translation>
    </message>
    <message>
        <source>after Olvando Vardello</source>
        <translation>Olvando Vardello による</translation>
    </message>
    <message>
        <source>after Prestbury</source>
        <translation>Prestbury による</translation>
    </message>
    <message>
        <source>after Quennford 1995</source>
        <translation>Quennford 1995 による</translation>
    </message>
    <message>
        <source>after Sayuna Morikane</source>
        <translation>Sayuna Morikane による</translation>
    </message>
    <message>
        <source>after Wardelhof/Kranstedt</source>
        <translation>Wardelhof/Kranstedt による</translation>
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
        <translation>実験的 – Tovin</translation>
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
        <translation>惑星の公転周期をオクターブ単位で可聴域まで上げた音 (公表されている惑星の音の表による)</translation>
    </message>
    <message>
        <source>All planetary, earth and moon tones, after the published tables of planetary tones</source>
        <translation>すべての惑星、地球、月の音 (公表されている惑星の音の表による)</translation>
    </message>
    <message>
        <source>All planetary tones, some of them taken from other sources</source>
        <translation>すべての惑星の音 (一部はほかの出典による)</translation>
    </message>
    <message>
        <source>Mean speaking voice ranges of adult men and women, as given in the published phonetics literature</source>
        <translation>音声学の文献に示された成人男性と女性の平均的な話声の声域</translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>ビブラートビュー</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>速さ</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>最小:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Show mean pitch</source>
        <translation>平均ピッチを表示</translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation>個々の周期を表示</translation>
    </message>
    <message>
        <source>Highlight current cycle</source>
        <translation>現在の周期を強調表示</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Show the Vibrato view: vibrato rate and extent.</source>
        <translation>&lt;b&gt;ビブラートビュー&lt;/b&gt;&lt;br/&gt;ビブラートビュー (ビブラートの速さと幅) を表示します。</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>ビブラートの速さを表示します。</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>ビブラートの幅を表示します。</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>平均基本周波数の時間変化を表示します。</translation>
    </message>
    <message>
        <source>Mark each vibrato cycle with a line on the Spectrogram and the Vibrato view.</source>
        <translation>スペクトログラムとビブラートビューで各ビブラート周期に線で印を付けます。</translation>
    </message>
    <message>
        <source>Highlight the cycle shown in the Statistics panel when it lists individual cycles.</source>
        <translation>統計パネルに個々の周期が一覧表示されているとき、表示中の周期を強調表示します。</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>ビブラートビューのビブラートの速さの軸の下限 (Hz)。</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>ビブラートビューのビブラートの速さの軸の上限 (Hz)。</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>ビブラートビューのビブラートの幅の軸の下限 (セント)。</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>ビブラートビューのビブラートの幅の軸の上限 (セント)。</translation>
    </message>
    <message>
        <source>Sliding time window used to estimate the mean pitch around each vibrato cycle.</source>
        <translation>各ビブラート周期の周りの平均ピッチを推定するための移動時間窓。</translation>
    </message>
    <message>
        <source>Shortest cycle duration considered a vibrato cycle. Faster oscillations are ignored.</source>
        <translation>ビブラート周期とみなす最短の周期長。これより速い振動は無視されます。</translation>
    </message>
    <message>
        <source>Minimum vibrato extent (in cents) required for a cycle to be detected.</source>
        <translation>周期を検出するのに必要な最小のビブラートの幅 (セント)。</translation>
    </message>
    <message>
        <source>Maximum allowed change in mean pitch between consecutive cycles. Larger jumps break the vibrato into separate segments.</source>
        <translation>連続する周期間で許容される平均ピッチの最大変化。これより大きな跳躍ではビブラートが別々の区間に分かれます。</translation>
    </message>
    <message>
        <source>Vibrato analysis steps per second. Higher is finer but needs more processing.</source>
        <translation>毎秒のビブラート解析ステップ数。高いほど細かくなりますが処理負荷が増えます。</translation>
    </message>
    <message>
        <source>Mean Interval:</source>
        <translation>平均の間隔:</translation>
    </message>
    <message>
        <source>Min. Period:</source>
        <translation>最小周期:</translation>
    </message>
    <message>
        <source>Min. Extent:</source>
        <translation>最小の幅:</translation>
    </message>
    <message>
        <source>Max. Mean Step:</source>
        <translation>平均の最大ステップ:</translation>
    </message>
    <message>
        <source>Time Resolution:</source>
        <translation>時間分解能:</translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>starts at %1</source>
        <translation>%1 に開始</translation>
    </message>
</context>
<context>
    <name>VideoControlsModel</name>
    <message>
        <source>Video options</source>
        <translation>ビデオのオプション</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>再生速度</translation>
    </message>
</context>
<context>
    <name>VideoExporter</name>
    <message>
        <source>Exporting video</source>
        <translation>ビデオを書き出し中</translation>
    </message>
</context>
<context>
    <name>VideoPlacement</name>
    <message>
        <source>Floating overlay (top-right)</source>
        <translation>フローティングオーバーレイ (右上)</translation>
    </message>
    <message>
        <source>Right column</source>
        <translation>右の列</translation>
    </message>
    <message>
        <source>Full-width band on top</source>
        <translation>上部の全幅の帯</translation>
    </message>
    <message>
        <source>Above spectrum, right of waveform</source>
        <translation>スペクトルの上、波形の右</translation>
    </message>
    <message>
        <source>Right of the timeline</source>
        <translation>タイムラインの右</translation>
    </message>
    <message>
        <source>Maximized (video only)</source>
        <translation>最大化 (ビデオのみ)</translation>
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
        <translation>選択したカメラのライブプレビュー。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>録音:</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>ビデオを録画</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>オーディオと一緒にカメラからビデオを録画します。</translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation>ビデオ入力デバイス:</translation>
    </message>
    <message>
        <source>Camera for recording and the live preview.</source>
        <translation>録画とライブプレビューに使うカメラ。</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Adjust the camera&apos;s exposure, focus and white balance.</source>
        <translation>カメラの露出、フォーカス、ホワイトバランスを調整します。</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解像度:</translation>
    </message>
    <message>
        <source>Resolution and frame rate of the camera.</source>
        <translation>カメラの解像度とフレームレート。</translation>
    </message>
    <message>
        <source>Defaults for New Recordings</source>
        <translation>新しい録音の既定値</translation>
    </message>
    <message>
        <source>Camera orientation for new takes. To change the open video, use its context menu.</source>
        <translation>新しいテイクのカメラの向き。開いているビデオを変更するには、そのコンテキストメニューを使ってください。</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>回転:</translation>
    </message>
    <message>
        <source>Mirror camera image</source>
        <translation>カメラ画像を反転</translation>
    </message>
    <message>
        <source>Show the camera picture mirrored, so you can watch yourself as in a mirror. The recorded file keeps the true image.</source>
        <translation>鏡のように自分を見られるよう、カメラ映像を左右反転して表示します。録画したファイルは実際の映像のままです。</translation>
    </message>
    <message>
        <source>View Placement:</source>
        <translation>ビューの配置:</translation>
    </message>
    <message>
        <source>Where the video view appears relative to the analysis views.</source>
        <translation>解析ビューに対するビデオビューの表示位置。</translation>
    </message>
    <message>
        <source>No camera is selected.</source>
        <translation>カメラが選択されていません。</translation>
    </message>
    <message>
        <source>The selected camera does not expose any adjustable settings through the system.</source>
        <translation>選択したカメラはシステムを通じて調整可能な設定を提供していません。</translation>
    </message>
    <message>
        <source>Access to the camera was denied. To use the video features, allow camera access for this application in your system&apos;s privacy settings.</source>
        <translation>カメラへのアクセスが拒否されました。ビデオ機能を使うには、システムのプライバシー設定でこのアプリケーションにカメラへのアクセスを許可してください。</translation>
    </message>
</context>
<context>
    <name>VideoViewRhi</name>
    <message>
        <source>Video View

Open a video file or record a new video to show video content here.</source>
        <translation>ビデオビュー

ビデオファイルを開くか、新しいビデオを録画すると、ここにビデオが表示されます。</translation>
    </message>
</context>
<context>
    <name>ViewVideoExporter</name>
    <message>
        <source>Exporting view as video</source>
        <translation>ビューをビデオとして書き出し中</translation>
    </message>
</context>
<context>
    <name>VowelChartPanel</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>名前変更 / コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>読み取り専用</translation>
    </message>
</context>
<context>
    <name>WaveViewBase</name>
    <message>
        <source>Listen to and analyze this channel</source>
        <translation>このチャンネルを聴いて解析する</translation>
    </message>
    <message>
        <source>Listen to and analyze this track</source>
        <translation>このトラックを聴いて解析する</translation>
    </message>
    <message>
        <source>Listen to this channel alone</source>
        <translation>このチャンネルだけを聴く</translation>
    </message>
    <message>
        <source>Listen to this track alone</source>
        <translation>このトラックだけを聴く</translation>
    </message>
    <message>
        <source>Hide this track</source>
        <translation>このトラックを隠す</translation>
    </message>
    <message>
        <source>Show all hidden tracks</source>
        <translation>隠したトラックをすべて表示</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>その他のオプション</translation>
    </message>
</context>
<context>
    <name>WaveformSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>時間目盛り</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>ビデオのフィルムストリップ</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>振幅目盛り</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>対称</translation>
    </message>
    <message>
        <source>Skyline</source>
        <translation>スカイライン</translation>
    </message>
    <message>
        <source>&lt;b&gt;Waveform&lt;/b&gt;&lt;br/&gt;Show the Waveform for the time range of the spectrogram.</source>
        <translation>&lt;b&gt;波形&lt;/b&gt;&lt;br/&gt;スペクトログラムの時間範囲の波形を表示します。</translation>
    </message>
    <message>
        <source>Show the time scale below the Waveform (View &gt; Secondary Time Scales, shared with the EGG and Vibrato views).</source>
        <translation>波形の下に時間目盛りを表示します (表示 &gt; 補助時間目盛り、EGG ビューとビブラートビューと共通)。</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Waveform and its time scale.</source>
        <translation>波形とその時間目盛りの間に、ビデオのフレームを小さな画像として表示します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline&lt;/b&gt;&lt;br/&gt;Show the Timeline, an overview of the whole recording.</source>
        <translation>&lt;b&gt;タイムライン&lt;/b&gt;&lt;br/&gt;録音全体の概要であるタイムラインを表示します。</translation>
    </message>
    <message>
        <source>Show the amplitude scale to the left of the Timeline.</source>
        <translation>タイムラインの左に振幅目盛りを表示します。</translation>
    </message>
    <message>
        <source>Show the time scale of the Timeline (View &gt; Timeline Time Scale).</source>
        <translation>タイムラインの時間目盛りを表示します (表示 &gt; タイムラインの時間目盛り)。</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Timeline and its time scale.</source>
        <translation>タイムラインとその時間目盛りの間に、ビデオのフレームを小さな画像として表示します。</translation>
    </message>
    <message>
        <source>Amplitude on a linear scale. Quiet passages stay visible.</source>
        <translation>線形目盛りの振幅。静かな部分も見えたままです。</translation>
    </message>
    <message>
        <source>Intensity in decibels, closer to how loud it sounds.</source>
        <translation>デシベル単位の強度。聞こえる大きさに近くなります。</translation>
    </message>
    <message>
        <source>Draws the waveform above and below a center line.</source>
        <translation>波形を中心線の上下に描きます。</translation>
    </message>
    <message>
        <source>Draw the waveform upward from the bottom edge, using the full height.</source>
        <translation>高さ全体を使い、波形を下端から上向きに描きます。</translation>
    </message>
    <message>
        <source>Show both channels of a stereo file together, in one lane.</source>
        <translation>ステレオファイルの両チャンネルを 1 つのレーンにまとめて表示します。</translation>
    </message>
    <message>
        <source>Show the left and the right channel in separate lanes.</source>
        <translation>左右のチャンネルを別々のレーンに表示します。</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>対称レイアウト + 線形振幅</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>対称レイアウト + デシベル振幅</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>スカイラインレイアウト + 線形振幅</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>スカイラインレイアウト + デシベル振幅</translation>
    </message>
    <message>
        <source>Waveform Layout</source>
        <translation>波形のレイアウト</translation>
    </message>
    <message>
        <source>Applies to the Waveform and the Timeline.</source>
        <translation>波形とタイムラインに適用されます。</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線形</translation>
    </message>
    <message>
        <source>Decibel</source>
        <translation>デシベル</translation>
    </message>
    <message>
        <source>Stereo Channels</source>
        <translation>ステレオチャンネル</translation>
    </message>
    <message>
        <source>Applies to files with two channels.</source>
        <translation>2 チャンネルのファイルに適用されます。</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>分離</translation>
    </message>
</context>
<context>
    <name>WelcomeDialogTQX</name>
    <message>
        <source>Welcome to &lt;b&gt;APPNAME&lt;/b&gt;</source>
        <translation>&lt;b&gt;APPNAME&lt;/b&gt; へようこそ</translation>
    </message>
    <message>
        <source>Choose a window layout. You can change it later under &lt;b&gt;Help &gt; Select Window Layout&lt;/b&gt;.</source>
        <translation>ウィンドウレイアウトを選んでください。後で &lt;b&gt;ヘルプ &gt; ウィンドウレイアウトを選択&lt;/b&gt; で変更できます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Log Layout&lt;/b&gt;&lt;br/&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line</source>
        <translation>&lt;b&gt;対数レイアウト&lt;/b&gt;&lt;br/&gt;• 対数の周波数目盛り&lt;br/&gt;• スペクトログラムとスペクトルが同じ向き&lt;br/&gt;• 五線譜、鍵盤、基本ピッチの線を表示</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lin Layout&lt;/b&gt;&lt;br/&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch</source>
        <translation>&lt;b&gt;線形レイアウト&lt;/b&gt;&lt;br/&gt;• 線形の周波数目盛り&lt;br/&gt;• スペクトログラムとスペクトルが異なる向き&lt;br/&gt;• 五線譜、鍵盤、基本ピッチを非表示</translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <source>Failed to create target directory.</source>
        <translation>出力先ディレクトリを作成できませんでした。</translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation>作成中にエラーが発生しました: %1</translation>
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
        <translation>五線譜ビュー</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>時間目盛り</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation>WaveViewScale</translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation>強度目盛り</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>周波数目盛り</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Entire Analyzer Area</source>
        <translation>解析領域全体</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>ステータスバー</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>振幅目盛り</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>スペクトログラム</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG 履歴</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>目盛り</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>ビブラート</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>母音図</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>カラー凡例</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit target</source>
        <translation>編集対象</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>%1 に開始</translation>
    </message>
    <message>
        <source>Graphics initialization failed.

Click on Help &gt; Send Support Request to contact us.</source>
        <translation>グラフィックスの初期化に失敗しました。

ヘルプ &gt; サポートリクエストを送信 から連絡してください。</translation>
    </message>
    <message>
        <source>Left Channel</source>
        <translation>左チャンネル</translation>
    </message>
    <message>
        <source>Right Channel</source>
        <translation>右チャンネル</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
</context>
</TS>
